// Message boxes over SDL, and their quiet form for tests and headless runs.
#pragma once

#include <cstdint>
#include <string>

// Shows a modal message box (UTF-8 text and caption; no owner). The style picks the icon: 0x10 stop,
// 0x30 warning, 0x40 information. In a headless run, or when the environment variable
// VESK_MESSAGE_BOX is "log" (set only by tests), nothing is shown: the box is written to standard
// error as "[caption] text" and the call returns at once. Returns 1 (OK).
int Win32_MessageBox(const char* text, const char* caption, uint32_t style);

// Test hook: called with the caption and the text of every box before it is shown.
using MessageBoxObserverFn = void (*)(const char* caption, const char* text, uint32_t style);
void Win32_SetMessageBoxObserver(MessageBoxObserverFn observer);
