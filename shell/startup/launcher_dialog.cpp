/*
 * Shows a modal options dialog before the game starts, and an information dialog on top of it, and
 * turns the player's choices into g_Settings and the screen-mode globals. Game_RunLauncher sets
 * the dialog font, runs the dialog and maps its result. The dialog procedure passes the work to
 * helpers: opening copies the settings into s_Launcher and fills the lists, a language change
 * rewrites the texts and two of the lists, and Play reads the controls back, saves and closes.
 * Both dialog procedures share s_Launcher, so one launcher can run at a time.
 */
#include "shell/startup/launcher_dialog.h"

#include <algorithm>

#include "engine/archive/qza_file_op.h"
#include "engine/debug_log.h"
#include "engine/utf8.h"
#include "platform/win32/dialog_font.h"
#include "platform/win32/headless.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/window.h"
#include "shell/base/display_state.h"
#include "shell/game_utils.h"
#include "shell/settings_file.h"
#include "text/language.h"
#include "text/launcher_languages.h"

// Entry i belongs to row i of the resolution list: OnPlay uses the selected row directly as an
// index here, so the order must not change once the rows are added.
std::vector<SDisplayModeSize> g_DisplayModes;

namespace {

// Dialog state while the launcher runs.
struct SLauncherState {
    // The two colour flags follow their check boxes and reach g_Settings only on Play, so closing
    // the dialog drops them.
    uint8_t fullColorScreen = 0;
    uint8_t fullColorTextures = 0;
    uint8_t hideLauncher = 0; // the negation of the show-launcher flag
    bool playPressed = false;
    // Set and cleared by the information dialog's own procedure; while it is true, the button
    // opens no second one.
    bool gameInfoOpen = false;
    HWND gameInfo = nullptr;
    // Kept so that the information dialog can enable its parent again when it closes.
    HWND launcher = nullptr;
    // Owned here: made anew with each change of texts and deleted through DeleteLauncherFont.
    HFONT font = nullptr;
};
SLauncherState s_Launcher;

const char* const kGameInfoCredits =
    "Vesk\r\n"
    "\r\n"
    "Design, code, pictures, texts and sounds: the Vesk team.\r\n"
    "Fonts: DejaVu Sans, WenQuanYi Micro Hei.\r\n"
    "Libraries: SDL, PhysicsFS, zlib, libepoxy, stb_image, libvorbis, ENet, SQLite.\r\n"
    "\r\n"
    "Thank you for playing.";

// Reads up to the first zero or 20 units, whichever comes first, so a name that fills the field
// without a terminator still ends.
std::u16string SettingsLanguageName()
{
    const char16_t* name = g_Settings.languageName;
    size_t n = 0;
    while (n < 20 && name[n])
        ++n;
    return std::u16string(name, n);
}

// OnPlay stores names cut to 19 UTF-16 units, so a display name must be cut the same way before it
// is compared with the stored one. A name of 25 units is stored, and found again, by its first 19.
std::u16string Cut19(const std::string& utf8)
{
    std::u16string wide = Eng_Utf8ToWide(utf8);
    return wide.substr(0, std::min<size_t>(wide.size(), 19));
}

const SLauncherLanguage* SelectedLanguage(HWND dialog)
{
    const auto& languages = Text_GetLauncherLanguages();
    std::string name = ComboBox_GetItemText(GetDlgItem(dialog, IDC_LANGUAGE_LIST),
                                            ComboBox_GetCurSel(GetDlgItem(dialog, IDC_LANGUAGE_LIST)));
    for (const SLauncherLanguage& l : languages)
        if (l.displayName == name)
            return &l;
    return nullptr;
}

// An absent id gives an empty string, which callers also use as a test: the language list shows
// the display name when text 565 is empty.
std::string TextOf(const SLauncherLanguage& language, int id)
{
    auto it = language.texts.find(id);
    return it != language.texts.end() ? it->second : std::string();
}

void CentreOnScreen(HWND dialog)
{
    int sw = 0, sh = 0, w = 0, h = 0;
    Win32_GetDesktopSize(&sw, &sh);
    Win32_GetDialogSize(dialog, &w, &h);
    // On a 1920 x 1080 desktop a 400 x 300 dialog lands at (760, 390).
    SetWindowPos(dialog, (sw - w) / 2, (sh - h) / 2);
}

void DeleteLauncherFont()
{
    // Clearing the handle makes repeated calls harmless: after Play has deleted the font, the call
    // in Game_RunLauncher finds nothing left to delete.
    if (s_Launcher.font) {
        DeleteObject(s_Launcher.font);
        s_Launcher.font = nullptr;
    }
}

void OnInitDialog(HWND dialog)
{
    // Starts from a fresh state, because a playPressed left over from an earlier opening would
    // make OnLanguageChanged ignore the list.
    s_Launcher = SLauncherState{};
    s_Launcher.fullColorScreen = g_Settings.fullColourScreen;
    s_Launcher.fullColorTextures = g_Settings.fullColourTextures;
    s_Launcher.hideLauncher = g_Settings.showLauncher ? 0 : 1;
    s_Launcher.launcher = dialog;
    // Must be known before Game_ApplyLauncherTexts runs below, which offers the third screen mode
    // only when this is set.
    g_BorderlessMode = Game_IsWindowsVersion6OrLater() ? 1 : 0;
    CentreOnScreen(dialog);

    HWND list = GetDlgItem(dialog, IDC_LANGUAGE_LIST);
    int selected = 0;
    const std::u16string settingsName = SettingsLanguageName();
    for (const SLauncherLanguage& l : Text_GetLauncherLanguages()) {
        // Game_ApplyLauncherTexts finds the language again by this visible label, so both places
        // must choose between text 565 and the display name in the same way.
        int index = ComboBox_AddString(list, TextOf(l, 565).empty() ? l.displayName : TextOf(l, 565));
        if (Cut19(l.displayName) == settingsName)
            selected = index; // the last of several matches
    }
    // Row 0 stays selected when no language has the stored name.
    ComboBox_SetCurSel(list, selected);

    Button_SetCheck(GetDlgItem(dialog, IDC_FULLCOLOR_TEXTURES), s_Launcher.fullColorTextures != 0);
    Button_SetCheck(GetDlgItem(dialog, IDC_FULLCOLOR_SCREEN), s_Launcher.fullColorScreen != 0);

    Game_BuildDisplayModeList();
    HWND modes = GetDlgItem(dialog, IDC_RESOLUTION_LIST);
    // -1 means that no row has matched yet; the first match is kept, and without one row 0 is
    // selected.
    int chosen = -1;
    for (const SDisplayModeSize& m : g_DisplayModes) {
        int index = ComboBox_AddString(modes, std::to_string(m.width) + "x" + std::to_string(m.height));
        if (chosen < 0 && m.width == g_Settings.resolutionWidth && m.height == g_Settings.resolutionHeight)
            chosen = index;
    }
    ComboBox_SetCurSel(modes, chosen < 0 ? 0 : chosen);
    // Comes last because it reads the language row selected above; it also fills the screen-mode
    // and game-speed lists, which are still empty here.
    Game_ApplyLauncherTexts(dialog);
}

void OnPlay(HWND dialog)
{
    // From here on OnLanguageChanged returns at once, so a late notification from the list cannot
    // change the settings being stored.
    s_Launcher.playPressed = true;
    // 1. Language.
    if (const SLauncherLanguage* l = SelectedLanguage(dialog)) {
        std::u16string name = Cut19(l->displayName);
        // The whole field is zeroed first: a name of 7 units written over one of 12 would
        // otherwise keep the last 5 old units and be read back as 12.
        std::fill(std::begin(g_Settings.languageName), std::end(g_Settings.languageName), u'\0');
        std::copy(name.begin(), name.end(), g_Settings.languageName);
        g_UserLanguageFolder = l->folder;
        // 7 remains when the display name equals none of the names 0 to 6.
        g_Settings.language = 7;
        for (int i = 0; i <= 6; ++i)
            if (Text_GetLanguageDisplayNameUtf8(i) == l->displayName) {
                g_Settings.language = uint16_t(i);
                break;
            }
    }
    // 2. Colour flags.
    g_Settings.fullColourScreen = s_Launcher.fullColorScreen;
    g_Settings.fullColourTextures = s_Launcher.fullColorTextures;
    // 3. Screen mode.
    int d = ComboBox_GetCurSel(GetDlgItem(dialog, IDC_SCREENMODE_LIST));
    // Rows 0 and 1 are the mode itself, and no selection counts as mode 1. Until now
    // g_BorderlessMode said whether row 2 was offered; from here on it says whether row 2 was
    // chosen, so it stays set only in the last branch.
    if (d < 0 || d > 2) {
        g_ScreenMode = 1;
        g_BorderlessMode = 0;
    } else if (d < 2) {
        g_ScreenMode = d;
        g_BorderlessMode = 0;
    } else {
        g_ScreenMode = g_BorderlessMode ? 2 : 1;
    }
    g_Settings.screenMode = uint8_t(g_ScreenMode);
    // 4. Show launcher.
    g_Settings.showLauncher = s_Launcher.hideLauncher ? 0 : 1;
    // 5. Resolution.
    int m = ComboBox_GetCurSel(GetDlgItem(dialog, IDC_RESOLUTION_LIST));
    // Used when no row is selected.
    SDisplayModeSize size{800, 600};
    if (m >= 0 && m < int(g_DisplayModes.size()))
        size = g_DisplayModes[size_t(m)];
    // These are the bounds by which Game_BuildDisplayModeList filters, and the two must change
    // together: a 2560 wide mode let into the list would be stored as 1920.
    g_Settings.resolutionWidth = std::clamp(size.width, 800, 1920);
    g_Settings.resolutionHeight = std::clamp(size.height, 600, 1200);
    // 6. Game speed.
    int speed = ComboBox_GetCurSel(GetDlgItem(dialog, IDC_GAMESPEED_LIST));
    // Row 0 is speed 1 and row 3 is speed 4. No selection (-1) gives 0, which the clamp raises to
    // 1.
    g_Settings.gameSpeed = uint32_t(std::clamp(speed + 1, 1, 4));
    // 7. Save and close.
    Game_SaveSettings();
    DeleteLauncherFont();
    // WM_CLOSE ends the dialog with 0, which tells Game_RunLauncher's caller to go on; the
    // player's own closing ends it with 2.
    Win32_SendDialogMessage(dialog, WM_CLOSE, 0, 0);
}

void OnLanguageChanged(HWND dialog)
{
    if (s_Launcher.playPressed)
        return;
    HWND list = GetDlgItem(dialog, IDC_LANGUAGE_LIST);
    if (ComboBox_GetCurSel(list) < 0)
        return;
    // The screen-mode and speed lists are about to be emptied and refilled, with their selection
    // taken from g_Settings. Storing the current rows first keeps choices the player has already
    // made in this dialog.
    int mode = ComboBox_GetCurSel(GetDlgItem(dialog, IDC_SCREENMODE_LIST));
    if (mode >= 0)
        g_Settings.screenMode = uint8_t(mode);
    int speed = ComboBox_GetCurSel(GetDlgItem(dialog, IDC_GAMESPEED_LIST));
    // Without the test, an empty selection would store speed 0, below the range 1 to 4.
    if (speed >= 0)
        g_Settings.gameSpeed = uint32_t(speed + 1);
    // The entry's own language index (its list position would name another language).
    if (const SLauncherLanguage* l = SelectedLanguage(dialog))
        g_Settings.language = uint16_t(l->language);
    Game_ApplyLauncherTexts(dialog);
}

} // namespace

// Built on the first call and shared afterwards. The English labels stand until
// Game_ApplyLauncherTexts replaces them, and remain if it finds no language; the lists start empty
// and are filled when the dialog opens.
const SDialogTemplate& Game_LauncherTemplate()
{
    static const SDialogTemplate t = {
        "Game Options", 119, 196, "\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB0\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF", 9,
        {
            {IDC_LANGUAGE_GROUP, EControlKind::GroupBox, "Language / \xE8\xA8\x80\xE8\xAA\x9E", 7, 7, 104, 27},
            {IDC_LANGUAGE_LIST, EControlKind::DropDownList, "", 10, 18, 80, 100},
            {IDC_COLOR_GROUP, EControlKind::GroupBox, "Color Mode", 7, 38, 104, 39},
            {IDC_FULLCOLOR_SCREEN, EControlKind::CheckBox, "Full-color Screen", 9, 50, 92, 10},
            {IDC_FULLCOLOR_TEXTURES, EControlKind::CheckBox, "Full-color Textures", 9, 63, 97, 10},
            {IDC_SCREENMODE_GROUP, EControlKind::GroupBox, "Screen Mode", 7, 81, 104, 27},
            {IDC_SCREENMODE_LIST, EControlKind::DropDownList, "", 10, 90, 80, 100},
            {IDC_RESOLUTION_GROUP, EControlKind::GroupBox, "Resolution", 7, 112, 104, 27},
            {IDC_RESOLUTION_LIST, EControlKind::DropDownList, "", 10, 122, 80, 100},
            {IDC_GAMESPEED_GROUP, EControlKind::GroupBox, "Game Speed", 7, 142, 104, 27},
            {IDC_GAMESPEED_LIST, EControlKind::DropDownList, "", 10, 152, 80, 100},
            {IDC_GAMEINFO_BUTTON, EControlKind::PushButton, "Game Info", 5, 175, 50, 14},
            {IDC_PLAY_BUTTON, EControlKind::DefaultPushButton, "Play", 61, 175, 50, 14},
        }};
    return t;
}

// The credits box starts empty and gets its text on WM_INITDIALOG. The controls with id 0 are
// never looked up, so their texts here are final.
const SDialogTemplate& Game_GameInfoTemplate()
{
    static const SDialogTemplate t = {
        "Tallowby! Game Info", 287, 195, "\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB0\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF", 9,
        {
            {IDC_GAMEINFO_OK, EControlKind::DefaultPushButton, "OK", 224, 175, 51, 16},
            {0, EControlKind::GroupBox, "Version Information", 62, 7, 217, 55},
            {0, EControlKind::GroupBox, "Credits", 63, 64, 216, 107},
            {0, EControlKind::Static,
             "Tallowby! 2.2.2\nMade by the Vesk team.\nPublished by the Vesk team.", 68, 21, 150, 37},
            {IDC_GAMEINFO_CREDITS, EControlKind::ReadOnlyEdit, "", 69, 75, 204, 90},
        }};
    return t;
}

bool Game_CompareDisplayModes(const SDisplayModeSize& a, const SDisplayModeSize& b)
{
    // Sorts by width, then height: 1024 x 768 comes before 1280 x 720, and 1280 x 720 before 1280
    // x 1024. Equal sizes compare false both ways, as std::stable_sort requires.
    return a.width < b.width || (a.width == b.width && a.height < b.height);
}

SDisplayModeSize Game_ChooseFirstRunResolution(const std::vector<SDisplayModeSize>& modes,
                                               int usableWidth, int usableHeight)
{
    std::vector<SDisplayModeSize> candidates = modes;
    candidates.push_back({1280, 720});
    // The fallback is not itself tested for fitting; a candidate replaces it only by being larger.
    SDisplayModeSize best{800, 600};
    for (const SDisplayModeSize& m : candidates) {
        // On a usable area of 1920 x 1040, 1920 x 1080 fails because it needs 1936 x 1128, while
        // 1600 x 900 needs 1616 x 948 and fits.
        bool fits = m.width + kWindowFrameWidth <= usableWidth &&
                    m.height + kWindowFrameHeight <= usableHeight;
        // Compares areas in 64 bits, so that large modes cannot overflow. At equal area the wider
        // one wins (1280 x 720 over 960 x 960), which makes the result independent of the order of
        // the modes.
        bool larger = int64_t(m.width) * m.height > int64_t(best.width) * best.height ||
                      (int64_t(m.width) * m.height == int64_t(best.width) * best.height &&
                       m.width > best.width);
        if (fits && larger)
            best = m;
    }
    return best;
}

void Game_BuildDisplayModeList()
{
    g_DisplayModes.clear();
    SDisplayModeInfo mode;
    for (int i = 0; Win32_EnumDisplayMode(i, &mode); ++i) {
        // To the engine's log: a normal run writes nothing on the terminal.
        Eng_DebugLog("X: %d Y: %d Bits: %d Flags: %d Frequency: %d\n", mode.width, mode.height,
                     mode.bitsPerPixel, mode.flags, mode.frequency);
        if (mode.width < 800 || mode.width > 1920 || mode.height < 600 || mode.height > 1200 ||
            mode.bitsPerPixel < 32)
            continue;
        // The same size is reported again for other frequencies; 1920 x 1080 at 60 and at 144 Hz
        // becomes one entry.
        bool listed = std::any_of(g_DisplayModes.begin(), g_DisplayModes.end(), [&](const auto& m) {
            return m.width == mode.width && m.height == mode.height;
        });
        if (!listed)
            g_DisplayModes.push_back({mode.width, mode.height});
    }
    // Keeps the list from ever being empty, so the dialog has a row to select.
    if (g_DisplayModes.empty())
        g_DisplayModes.push_back({800, 600});
    std::stable_sort(g_DisplayModes.begin(), g_DisplayModes.end(), Game_CompareDisplayModes);
}

void Game_ApplyLauncherTexts(HWND dialog)
{
    HWND list = GetDlgItem(dialog, IDC_LANGUAGE_LIST);
    std::string name = ComboBox_GetItemText(list, ComboBox_GetCurSel(list));
    DeleteLauncherFont();
    const SLauncherLanguage* language = nullptr;
    // Compares the label as shown, not the display name alone; when two languages share a label,
    // the first one is taken.
    for (const SLauncherLanguage& l : Text_GetLauncherLanguages())
        if ((TextOf(l, 565).empty() ? l.displayName : TextOf(l, 565)) == name) {
            language = &l;
            break;
        }
    if (!language)
        return;
    const SLauncherLanguage& l = *language;

    SFontDesc desc;
    desc.face = TextOf(l, 562);
    int dpi = Win32_GetScreenDpi();
    // Scales 12 pixels at 96 dpi, with 48 added to round to the nearest: 144 dpi gives 1776 / 96 =
    // 18, so -18. In Windows a negative height asks for the character height, a positive one for
    // the cell height.
    desc.height = dpi > 0 ? -((12 * dpi + 48) / 96) : 12;
    desc.weight = 400;
    desc.charset = 0;
    desc.pitchAndFamily = 2;
    s_Launcher.font = CreateFontW(desc);
    Win32_SetWindowFont(dialog, s_Launcher.font);
    for (int id : {IDC_LANGUAGE_GROUP, IDC_COLOR_GROUP, IDC_FULLCOLOR_SCREEN, IDC_FULLCOLOR_TEXTURES,
                   IDC_SCREENMODE_GROUP, IDC_SCREENMODE_LIST, IDC_RESOLUTION_GROUP,
                   IDC_RESOLUTION_LIST, IDC_GAMESPEED_GROUP, IDC_GAMESPEED_LIST,
                   IDC_GAMEINFO_BUTTON, IDC_PLAY_BUTTON})
        Win32_SetWindowFont(GetDlgItem(dialog, id), s_Launcher.font);

    SetWindowTextUtf8(dialog, TextOf(l, 563));
    // A text the language lacks blanks its control, since TextOf then returns an empty string and
    // nothing here falls back to the template's label.
    const std::pair<int, int> labels[] = {
        {IDC_LANGUAGE_GROUP, 564},   {IDC_COLOR_GROUP, 566},      {IDC_FULLCOLOR_SCREEN, 567},
        {IDC_FULLCOLOR_TEXTURES, 568}, {IDC_SCREENMODE_GROUP, 569}, {IDC_RESOLUTION_GROUP, 573},
        {IDC_GAMESPEED_GROUP, 574},  {IDC_GAMEINFO_BUTTON, 579},  {IDC_PLAY_BUTTON, 580},
    };
    for (const auto& [id, text] : labels)
        SetWindowTextUtf8(GetDlgItem(dialog, id), TextOf(l, text));

    // The row number is the value stored as the screen mode, so the rows must be added in this
    // order, with 571 before 570. The conditional row comes last so that it cannot shift the other
    // two.
    HWND modes = GetDlgItem(dialog, IDC_SCREENMODE_LIST);
    ComboBox_ResetContent(modes);
    ComboBox_AddString(modes, TextOf(l, 571));
    ComboBox_AddString(modes, TextOf(l, 570));
    if (g_BorderlessMode)
        ComboBox_AddString(modes, TextOf(l, 572));
    ComboBox_SetCurSel(modes, g_Settings.screenMode);

    HWND speeds = GetDlgItem(dialog, IDC_GAMESPEED_LIST);
    ComboBox_ResetContent(speeds);
    for (int id : {575, 576, 577, 578})
        ComboBox_AddString(speeds, TextOf(l, id));
    // The inverse of OnPlay's conversion: speeds 1 to 4 are rows 0 to 3.
    ComboBox_SetCurSel(speeds, int(g_Settings.gameSpeed) - 1);
}

int32_t Game_LauncherDialogProc(HWND dialog, uint32_t message, uint32_t wParam, int32_t)
{
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog(dialog);
        return 1;
    case WM_COMMAND:
        // The low word holds the control id. The notification code in the high word is not looked
        // at, so a list's other notifications arrive here too.
        switch (int(wParam & 0xFFFF)) {
        case IDC_FULLCOLOR_SCREEN:
            s_Launcher.fullColorScreen = Button_GetCheck(GetDlgItem(dialog, IDC_FULLCOLOR_SCREEN));
            break;
        case IDC_FULLCOLOR_TEXTURES:
            s_Launcher.fullColorTextures = Button_GetCheck(GetDlgItem(dialog, IDC_FULLCOLOR_TEXTURES));
            break;
        case IDC_LANGUAGE_LIST:
            OnLanguageChanged(dialog);
            break;
        case IDC_GAMEINFO_BUTTON:
            if (!s_Launcher.gameInfoOpen) {
                // The launcher takes no input while the information dialog is open; that dialog's
                // WM_CLOSE enables it again.
                EnableWindow(dialog, false);
                DialogBoxParamW(Game_GameInfoTemplate(), nullptr, Game_GameInfoDialogProc);
            }
            break;
        case IDC_PLAY_BUTTON:
            OnPlay(dialog);
            break;
        default:
            break;
        }
        return 0;
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of a system command itself, so they are masked off:
        // 0xF062 still counts as SC_CLOSE, 0xF060.
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            DeleteLauncherFont();
            EndDialog(dialog, 2);
            return 1;
        }
        return 0;
    case WM_CLOSE:
        EndDialog(dialog, 0);
        return 1;
    case WM_ACTIVATE:
        // While the game information dialog is open, it takes the activation.
        if (LOWORD(wParam) != WA_INACTIVE && s_Launcher.gameInfoOpen && s_Launcher.gameInfo)
            SetActiveWindow(s_Launcher.gameInfo);
        return 0;
    default:
        return 0;
    }
}

void Game_PaintGameInfoPicture(HWND dialog)
{
    Win32_DrawBitmapResource(dialog, "IDB_GAMEINFO", 10, 10);
}

int32_t Game_GameInfoDialogProc(HWND dialog, uint32_t message, uint32_t wParam, int32_t)
{
    switch (message) {
    case WM_INITDIALOG:
        s_Launcher.gameInfoOpen = true;
        s_Launcher.gameInfo = dialog;
        CentreOnScreen(dialog);
        SetWindowTextUtf8(GetDlgItem(dialog, IDC_GAMEINFO_CREDITS), kGameInfoCredits);
        Game_PaintGameInfoPicture(dialog);
        return 1;
    case WM_COMMAND:
        // The button goes through WM_CLOSE, so that every closing runs the one clean-up below.
        if (int(wParam & 0xFFFF) == IDC_GAMEINFO_OK)
            Win32_SendDialogMessage(dialog, WM_CLOSE, 0, 0);
        return 0;
    case WM_CLOSE:
        // The state is cleared before the launcher is enabled, so that a WM_ACTIVATE reaching the
        // launcher no longer hands the activation back to this closing dialog.
        s_Launcher.gameInfoOpen = false;
        s_Launcher.gameInfo = nullptr;
        EnableWindow(s_Launcher.launcher, true);
        EndDialog(dialog, 0);
        return 1;
    default:
        return 0;
    }
}

bool Game_LoadLauncherFont()
{
    // Before the start-up has its archive layer (a second copy, whose box comes first of all),
    // define.pak is mounted for this one read.
    QZAFileOp files;
    // Remembered so that the Deinit below ends only what this function started; otherwise it would
    // shut down an archive layer already in use.
    const bool started = files.IsInitialised() != 0;
    // A failed mount is only logged; the read below then decides the result.
    if (!started && (!files.Init() || files.Mount("data/define.pak", "define", true) <= 0))
        Eng_DebugLog("Cannot mount data/define.pak for the launcher font\n");
    std::string bytes;
    SDialogFont font;
    const bool read = Eng_ReadWholeFile("define/launcher_font.dat", bytes);
    if (!started)
        files.Deinit();
    // On a failed read or parse the dialog font set before stays in place.
    if (!read || !Win32_ParseDialogFont(bytes, font)) {
        Eng_DebugLog("Cannot load the launcher font: define/launcher_font.dat\n");
        return false;
    }
    Win32_SetDialogFont(font);
    return true;
}

int Game_RunLauncher()
{
    if (Win32_IsHeadless()) {
        Eng_DebugLog("  Launcher skipped: headless run\n");
        return 0;
    }
    Game_LoadLauncherFont();
    int result = DialogBoxParamW(Game_LauncherTemplate(), nullptr, Game_LauncherDialogProc);
    // Covers a WM_CLOSE that did not come from Play, which ends the dialog without deleting the
    // font.
    DeleteLauncherFont();
    Win32_SetDialogFont(SDialogFont{});
    // A launcher that could not be shown starts the game with the settings as they are.
    return result == 2 ? 2 : 0;
}
