#pragma once
// The setup toolkit library: the installer's Start-menu folder and shortcuts
// as entries of the desktop's application menu (freedesktop menus). Texts
// arrive in the ANSI code page (Shift-JIS). Each export returns 1 when it has
// written its files, 0 otherwise.
//
// fCreateShellFolder(name) makes a sub-menu of the application menu: a menu
// file in $XDG_CONFIG_HOME/menus/applications-merged and a directory entry in
// $XDG_DATA_HOME/desktop-directories, with the program icon in the user's
// icon theme folder. fCreateShellLink(folder, name, target, arguments) makes
// one desktop entry in $XDG_DATA_HOME/applications that the sub-menu lists:
// a program is started with its arguments from its own folder; any other
// file is opened with the desktop's default viewer (xdg-open).

#include <cstdint>

extern "C" {
using CreateShellFolderFn = std::int32_t (*)(const char* folderName);
using CreateShellLinkFn = std::int32_t (*)(const char* folderName, const char* linkName, const char* targetPath,
                                           const char* arguments);
}

// The library's file name, beside the installer.
inline constexpr char kSetupKitFile[] = "SetupKit.dll";
// The program icon's name in the icon theme.
inline constexpr char kSetupKitIconName[] = "pelbrook32";
