/*
 * Gives the shell's menu commands fixed numbers, shared by whatever builds the menus and whatever
 * handles the choice. The values must stay distinct, or two commands could not be told apart.
 */
#pragma once

// Command numbers of the shell's menus beside the document's.
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_HELP = 57670;
inline constexpr int ID_CONTEXT_HELP = 57669;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_PRINTER_SETUP = 32805;
inline constexpr int ID_PRINT_SOURCE = 32806;
inline constexpr int ID_PRINT_TARGET = 32807;
inline constexpr int ID_EDIT_FIND = 57636;
inline constexpr int ID_EDIT_REPEAT = 57640;
inline constexpr int ID_EDIT_REPLACE = 57641;
inline constexpr int ID_WATCH_CLIPBOARD = 32837;
inline constexpr int ID_WATCH_CLEAR_TARGET = 32838;
inline constexpr int ID_WATCH_TRANSLATE = 32839;
// Not in one run with 32837 to 32839, so a range test would miss it.
inline constexpr int ID_WATCH_COPY_BACK = 32856;
inline constexpr int ID_KEYBOARD_SETTINGS = 32797;
inline constexpr int ID_TRANSLATE_FILE = 32858;
