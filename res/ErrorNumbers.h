/*
 * Gives each operation a fixed number for its error message. The entries are grouped by the part
 * of the program they belong to, not by number, and each has its value written out, so entries can
 * be moved or removed without changing the others. The compiler accepts two names with the same
 * value without a word, so search the whole list before giving out a number. As a scoped enum it
 * needs a cast to become an integer.
 */
#pragma once

/// The number that each operation's catch-all shows after "Error ". Users quote them, so they never change.
enum class EError
{
    // Application object
    InitInstance = 279,
    AppIdle = 280,
    // An entry added above this one without a value would get 281 as well, one more than AppIdle,
    // and the two errors could not be told apart.
    OpenDocumentFile = 281,
    TileBitmap = 471,
    ExitInstance = 922,

    // Label objects
    SetPlainText = 762,
    // The numbers from here to Background run from 875 to 888 without a gap, so a new property
    // cannot have one in between. Plain names such as Left and Width clash with nothing, as they
    // are reached through EError.
    Left = 875,
    Top = 876,
    Width = 877,
    Height = 878,
    Angle = 879,
    AspectRatio = 880,
    LinkText = 881,
    WrapStyle = 882,
    Alignment = 883,
    TrackNumbers = 884,
    TextLayout = 885,
    TextMargin = 886,
    AutoFit = 887,
    Background = 888,
    // Neighbouring numbers can belong to different groups: 676 is BuildTrackRows and 679 is
    // DrawCoverObject.
    GetBoundFieldText = 677,
    SetBoundFieldText = 678,

    // Pictures
    ImageTypeFromExtension = 470,
    SerializeImageBlock = 667,

    // Document
    FileSave = 145,
    // A gap, such as 146 here, is no reason to renumber: moving 147 down would make a number that
    // users already know mean something else.
    FileSaveAs = 147,
    FileOpen = 148,
    LoadDefaultTemplate = 151,
    SaveAsDefaultTemplate = 152,
    ReadDocument = 153,
    WriteDocument = 154,
    SaveModified = 155,
    OpenDocumentByPath = 156,
    ResetToBlank = 158,
    OpenStartupDocument = 947,
    FileNew = 948,

    // Documents of the oldest format
    ReadLegacyDocument = 652,
    ConvertLegacyTexts = 674,
    BuildLegacyObjects = 675,
    // The two picture readers have their own numbers, so a message tells which of them failed.
    ReadLegacyPicture = 195,
    ReadFirstVersionPicture = 283,

    // Paper templates
    ApplyTemplate = 117,
    LoadTemplates = 557,
    SaveTemplates = 558,
    ReapplyTemplate = 583,
    SwitchCaseTemplate = 939,
    MakeBuiltInTemplate = 940,

    // Undo
    Redo = 70,
    // Redo has the number before this one, so the pair is easily swapped when looked up.
    Undo = 71,
    ApplyUndoStep = 100,
    BeginUndoStep = 868,
    EndUndoStep = 869,
    RecordUndoChange = 870,
    TruncateUndo = 871,

    // View: set-up, zoom and scrolling
    ShowSide = 13,
    ResetView = 18,
    CreateCanvases = 19,
    ReadPrinterMetrics = 38,
    ShowBack = 50,
    ShowDisc1 = 51,
    ShowFront = 52,
    ToggleGuides = 54,
    InitialUpdate = 75,
    ViewSize = 86,
    CenterOrigin = 97,
    InitPageMetrics = 98,
    UpdateScrollSizes = 99,
    ZoomIn = 103,
    ZoomOut = 104,
    ZoomToFit = 105,
    TileBackground = 134,
    // The sides are not numbered in a row: 50, 51 and 52 are the back, the first disc and the
    // front, while the second disc is 136.
    ShowDisc2 = 136,
    ShiftDiscPage = 945,

    // View: rendering
    RefreshLayout = 15,
    RenderSections = 24,
    BuildStandardLayout = 44,
    ViewDraw = 66,
    CreateDefaultFields = 655,
    DrawCoverObject = 679,
    DrawGridDots = 691,
    FlashSection = 692,
    HasBackground = 699,
    DrawDiscRing = 700,
    RegionToOutline = 873,
    PaintCenteredPicture = 923,

    // Text layout
    DrawXorFrame = 111,
    LayoutText = 669,
    RenderTextObject = 671,
    LayoutTrackTable = 672,
    LayoutTrackList = 673,
    BuildTrackRows = 676,
    AlignLines = 697,

    // View: selection
    HitTestSide = 92,
    HitTestObjects = 680,
    SelectObjectByName = 682,
    GetObjectRect = 683,
    GetObjectDeviceRect = 684,
    DrawSelectionHandles = 685,
    FindObject = 686,
    RedrawObject = 687,
    StartSelectionTimer = 688,
    SetSelectionCommandStates = 693,

    // View: settings, start-up and teardown
    ViewDestroy = 17,
    ReadCd = 53,
    Startup = 76,
    PreTranslateMessage = 93,
    FirstShow = 107,
    ViewTimer = 108,
    LoadSettings = 112,
    SaveSetting = 121,
    SnapToGrid = 122,
    ShowGrid = 123,
    SettingChange = 556,
    HelpTopics = 666,
    SavePrintOptions = 698,
    ReadSetting = 926,

    // In-place editor
    EditorTimer = 785,
    Relayout = 788,
    MoveObject = 790,
    RefreshLinkedText = 808,
    SetTextMargin = 820,

    // Main frame
    FrameCreate = 174,
    IsBarStateValid = 175,
    FrameDestroyWindow = 176,
    LoadImageList = 178,
    LoadImageLists = 179,
    ToggleImagesBar = 182,
    ToggleMainBar = 186,
    CheckSnapToGrid = 190,
    CheckShowGrid = 191,
    UpdateMainToolbarButtons = 192,
    FrameDestroy = 505,
    ToggleColorBar = 596,
    TogglePropertiesBar = 600,
    CutTextState = 704,
    CopyTextState = 705,
    PasteTextState = 706,
    PasteObjectState = 707,
    DeleteObjectState = 708,
    OpenInsertMenu = 858,
    // The eight kinds of insertion run from 927 to 934, while opening their menu has 858.
    InsertArtist = 927,
    InsertTitle = 928,
    InsertTrackList = 929,
    InsertYear = 930,
    InsertTime = 931,
    InsertGenre = 932,
    InsertText = 933,
    InsertImage = 934,

    // Buttons
    ButtonMenuShowMenu = 894,
    ButtonMenuAddItem = 896,
    ButtonMenuSelectIndex = 901,
    ButtonMenuPaint = 905,

    // Statics, group box and check buttons
    IconStaticPaint = 378,
    SkinStaticPaint = 380,
    SkinGroupBoxPaint = 382,
    TransparentButtonPaint = 395,
    TransparentButtonEnable = 396,
    SkinLabelPaint = 400,
    TransparentStaticPaint = 401,
    CheckImageCreate = 584,
    CheckImagePaint = 585,

    // Dialogs
    AboutInit = 197,
    MessageInit = 304,
    MessageButton1 = 305,
    MessageButton2 = 306,
    MessageButton3 = 307,
    MessageClose = 308,
    NewDocumentInit = 314,

    // Splash window
    SplashCreate = 374,
    SplashTimer = 377,

    // CD drives
    ParseCdText = 202,
    CdRomInit = 203,
    ReadToc = 211,
    BuildCddbQuery = 214,
    ComputeDiscId = 215,
    EnumerateDrives = 590,
    InquireDevice = 592,
    GetDriveLetter = 593,

    // Folder scanner
    FindInFolders = 480,
    TrimSlashes = 482,
    // The last entry is not the highest number; that is 948, at FileNew.
    ScanFolder = 825,
};
