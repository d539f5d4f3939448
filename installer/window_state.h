// State shared by the window's creation, layout and procedures.
#pragma once

#include <windows.h>

#include "installer/window.h"

struct WindowState {
    int width;   // outer width, never changed
    int height;  // outer height, refitted by the layout
    int screenWidth;
    int screenHeight;
    HWND main;
    HWND logo;
    HWND rows[RowCount];  // in display order
    HWND installButton;
    HWND exitButton;
};

extern WindowState Window;

// True once all fourteen windows exist; size notifications before then have no effect.
bool WindowComplete();

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK LogoWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Where the logo's pixels start: after the 40-byte header and the colour table.
const void* LogoPixels(const BITMAPINFOHEADER* header);
