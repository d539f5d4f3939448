// Every fatal report of the installer: the number its error box shows, under a name that
// says which failure it is, and what causes it. In ascending order of number; the README's
// table of reports says what each means to the user. The message texts stay at the call
// sites, where the compiler checks each against its arguments. No two failure sites share
// a number.
#pragma once

enum class Report : int {
    WindowsVersionUnread = 200,         // GetVersionExA fails
    WindowsVersionUnsupported = 216,    // the version is none of those the installer names
    ArchitectureUnread = 223,           // GetBinaryTypeA fails on the system's notepad
    ArchitectureUnsupported = 235,      // notepad is neither a 32-bit nor a 64-bit program
    ExcelApplicationKeyMissing = 245,   // HKEY_CLASSES_ROOT "Excel.Application" cannot be opened
    CurVerKeyMissing = 248,             // its subkey "CurVer" cannot be opened
    CurVerValueUnread = 255,            // the values of "CurVer" fail or run out before "Excel.Application.N"
    CurVerValueTooLong = 256,           // a value of "CurVer" fills its 260 bytes without a terminator
    OfficeVersionUnsupported = 320,     // N is none of the Office versions the installer names
    SoftwareKeyMissing = 330,           // HKEY_LOCAL_MACHINE "SOFTWARE" cannot be opened
    MicrosoftKeyMissing = 333,          // "Microsoft" inside it cannot be opened
    WindowsKeyMissing = 336,            // "Windows" inside that cannot be opened
    CurrentVersionKeyMissing = 339,     // "CurrentVersion" inside that cannot be opened
    AppPathsKeyMissing = 342,           // "App Paths" inside that cannot be opened
    ExcelAppPathKeyMissing = 345,       // "excel.exe" inside that can be opened in neither registry view
    ExcelAppPathValueUnread = 352,      // the values of "excel.exe" fail or run out before "Path"
    ExcelAppPathValueTooLong = 353,     // a value of "excel.exe" fills its 260 bytes without a terminator
    OfficePathEmpty = 371,              // the "Path" value is empty
    ExcelNotFound = 391,                // there is no EXCEL.EXE in the Office path
    ExcelPathTooLong = 392,             // the Office path with "\EXCEL.EXE" after it does not fit
    ExcelBitnessUnread = 394,           // GetBinaryTypeA fails on EXCEL.EXE
    ExcelBitnessUnsupported = 407,      // EXCEL.EXE is neither a 32-bit nor a 64-bit program
    AddInNameBitness = 424,             // Office bitness neither 32 nor 64 when the build is named (guard)
    ProfileUnreadAtStartUp = 431,       // "USERPROFILE" cannot be read for the add-in folder
    ProfileTooLongAtStartUp = 432,      // "USERPROFILE" is longer than 259 characters (start-up)
    ProfileUnexpected = 439,            // the profile begins with neither known folder
    ProfileBackslashTooLong = 440,      // the profile with the backslash after it does not fit
    AddInFolderTooLong = 441,           // the profile and its backslash fit, but not with the add-in subfolder
    EarlierInstallBitness = 454,        // Office bitness neither 32 nor 64 in the start-up check (guard)
    EarlierInstallPathTooLong = 455,    // add-in folder and add-in file name do not fit (start-up check)
    DeployBitness = 475,                // Office bitness neither 32 nor 64 at Install (guard)
    DeployPathTooLong = 476,            // add-in folder and add-in file name do not fit (Install)
    OldAddInNotDeleted = 479,           // an add-in file of that name exists and cannot be deleted
    AddInFileNotCreated = 482,          // the add-in file cannot be created
    AddInFileWriteShort = 484,          // the add-in file takes fewer bytes than the payload holds
    DesktopFilePathTooLong = 500,       // add-in folder and the paper's or workbook's file name do not fit
    ProfileUnreadAtInstall = 502,       // "USERPROFILE" cannot be read for a desktop link
    ProfileTooLongAtInstall = 503,      // "USERPROFILE" is longer than 259 characters (Install)
    DesktopLinkPathTooLong = 505,       // the desktop link's path does not fit
    DesktopLinkNotSaved = 514,          // a desktop link cannot be saved
    DesktopFileNotCreated = 518,        // the file a desktop link points to cannot be created
    DesktopFileWriteShort = 520,        // that file takes fewer bytes than its payload holds
    LayoutContextUnavailable = 538,     // GetDC fails while the window is laid out
    LayoutContextNotReleased = 542,     // ReleaseDC fails after that
    LogoPaintNotBegun = 597,            // BeginPaint fails on the logo window
    MainPaintNotBegun = 681,            // BeginPaint fails on the main window
    ResourceNotFound = 721,             // a payload or the banner cannot be found among the resources
    ResourceNotLoaded = 723,            // such a resource cannot be loaded
    ResourceNotLocked = 725,            // such a resource cannot be locked
    MainWindowNotCreated = 761,         // the main window cannot be created
    LogoWindowNotCreated = 764,         // the logo window cannot be created
    OperatingSystemRowNotCreated = 767, // the "Operating System" row cannot be created
    ArchitectureRowNotCreated = 770,    // the "Architecture" row cannot be created
    OfficeVersionRowNotCreated = 773,   // the "Microsoft Office Version" row cannot be created
    OfficeBitnessRowNotCreated = 776,   // the "MS Office Bits" row cannot be created
    OfficePathRowNotCreated = 779,      // the "MS Office Path" row cannot be created
    AddInNameRowNotCreated = 782,       // the "Add-In Name" row cannot be created
    AddInPathRowNotCreated = 785,       // the "Add-In Path" row cannot be created
    StatusRowNotCreated = 788,          // the "Status" row cannot be created
    AdviceRowNotCreated = 791,          // the advice row cannot be created
    PromptRowNotCreated = 794,          // the prompt row cannot be created
    InstallButtonNotCreated = 797,      // the Install button cannot be created
    ExitButtonNotCreated = 800,         // the Exit button cannot be created
    WindowClassNotRegistered = 815,     // "MAIN" or "LOGO" cannot be registered
};
