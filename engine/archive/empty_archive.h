// Zip archives that hold no entry. The file system library's zip reader refuses an archive made
// only of its end record as unsupported; the archive layer mounts one through a reader of its own
// that takes exactly those archives and shows an empty folder.
#pragma once

// Adds that reader to the running library (once each time the library starts; a repeat does
// nothing). False when the library is not running.
bool Eng_RegisterEmptyArchiveReader();
