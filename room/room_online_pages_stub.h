// Stand-in for joining a lobby until the joining page is built (docs/stubs.md): the joining
// states (360-3630) keep their state and draw nothing. A local free battle never reaches them.
#pragma once

void Room_UpdateJoining();
