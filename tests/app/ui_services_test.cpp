/*
 * Drives the Qt kit and the services next to it through what a caller can observe: texts and
 * values of the progress dialog, keys held or dropped by the event pump, message boxes recorded
 * instead of shown, pixels of drawn images, and calls that reach a speech library. Widgets are
 * real, and pictures are painted into images in memory and read back point by point. The current
 * notifier, the splash settings and the loaded speech library outlive a test, so the tests that
 * set them put them back or unload them before they end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>

#include "3-services/speech_bridge/speech_bridge.h"
#include "7-front/app/splash/picture_holder.h"
#include "7-front/app/splash/splash_wnd.h"
#include "7-front/qt_kit/bar_dlg.h"
#include "7-front/qt_kit/picture_helpers.h"
#include "7-front/qt_kit/qt_event_pump.h"
#include "7-front/qt_kit/qt_notifier.h"
#include "7-front/qt_kit/qt_painter.h"
#include "7-front/qt_kit/qt_text_measurer.h"
#include "7-front/qt_kit/scia_images.h"
#include "2-foundation/escape_check.h"
#include "2-foundation/string_table.h"
#include "tests/app/app_test_support.h"
#include "tests/app/model/meta_file_builder.h"
#include "tests/support/cp1250_literal.h"

namespace {

// The event goes on the heap because postEvent takes it over and Qt deletes it after delivery.
// Posting only queues the key: nothing reaches the widget until events are handled, which lets a
// test look at the state in between.
void PostKey(QWidget* target, int key, const QString& text = QString()) {
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
}

}  // namespace

// The dialog is visible right after construction, with no call to show, and is not modal, so the
// program can go on working behind it.
TEST(ProgressDialog, FullBarAndPercentAtOneHundred) {
  QWidget parent;
  CBarDlg dialog(&parent);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.isModal());
  EXPECT_EQ(dialog.PercentText(), "(0%)");
  EXPECT_EQ(dialog.CountText(), "0");

  // The percentage is used unscaled as the bar's value, so 100 must also be the bar's maximum. The
  // check after the loop relies on 100 being the last case.
  const std::pair<int, const char*> cases[] = {{37, "(37%)"}, {100, "(100%)"}};
  for (const auto& [percent, text] : cases) {
    dialog.SetPercent(percent);
    EXPECT_EQ(dialog.PercentText(), text);
    EXPECT_EQ(dialog.Bar()->value(), percent);
  }
  EXPECT_EQ(dialog.Bar()->value(), dialog.Bar()->maximum());
  EXPECT_EQ(dialog.Bar()->minimum(), 0);
  dialog.SetCount(12345);
  EXPECT_EQ(dialog.CountText(), "12345");
}

// A null caption means "keep the title", while the message is replaced by the same call. The
// second message is given as code page 1250 bytes and must come out as the same Czech word in
// Unicode.
TEST(ProgressDialog, NullCaptionLeavesTheTitle) {
  CBarDlg dialog(nullptr);
  dialog.SetTexts("Scanning the dictionary", "Search");
  EXPECT_EQ(dialog.windowTitle(), "Search");
  EXPECT_EQ(dialog.MessageText(), "Scanning the dictionary");
  dialog.SetTexts(CP1250("Překlad"), nullptr);  // code page 1250
  EXPECT_EQ(dialog.windowTitle(), "Search");
  EXPECT_EQ(dialog.MessageText(), QString::fromUtf8("Překlad"));
}

TEST(EventPump, EscapeStopsALongLoopAndOtherInputWaits) {
  QtEventPump pump;
  QLineEdit edit;
  edit.show();
  EXPECT_EQ(pump.Peek(), EventPump::Pending::None);

  PostKey(&edit, Qt::Key_A, "a");
  // Peek reports the key without delivering it. The line edit stays empty until Dispatch passes
  // the held key on.
  EXPECT_EQ(pump.Peek(), EventPump::Pending::OtherKey);
  EXPECT_EQ(edit.text(), "");  // held back, not typed yet
  pump.Dispatch();
  EXPECT_EQ(edit.text(), "a");

  // The order matters: "b" is queued ahead of Esc, so the first check meets "b" and answers 0, and
  // the second meets Esc and answers 1.
  PostKey(&edit, Qt::Key_B, "b");
  PostKey(&edit, Qt::Key_Escape);
  // The loop's check: other keys are dropped, Esc ends it.
  EXPECT_EQ(PumpMessageOrEscape(1), 0);
  EXPECT_EQ(PumpMessageOrEscape(1), 1);
  EXPECT_EQ(pump.Peek(), EventPump::Pending::None);
  // Still only "a": the loop's check swallowed "b" instead of keeping it for a later Dispatch.
  EXPECT_EQ(edit.text(), "a");

  std::vector<bool> switches;
  // The pump has no commands of its own to disable; it hands each on or off to the function set
  // here, in the order of the calls.
  pump.SetCommandSwitch([&switches](bool on) { switches.push_back(on); });
  pump.EnableCommands(false);
  pump.EnableCommands(true);
  EXPECT_EQ(switches, (std::vector<bool>{false, true}));
}

// Peek comes before the delete so that the pump already holds the key when its target dies.
// Dispatch then has to notice that the widget is gone, since delivering to the old pointer would
// touch freed memory.
TEST(EventPump, HeldInputForAWidgetThatIsGoneIsDropped) {
  QtEventPump pump;
  auto* edit = new QLineEdit;
  PostKey(edit, Qt::Key_A, "a");
  EXPECT_EQ(pump.Peek(), EventPump::Pending::OtherKey);
  delete edit;
  pump.Dispatch();
  EXPECT_EQ(pump.Peek(), EventPump::Pending::None);
}

TEST(Notifier, OkMessagesWaitForTheWindowInTheirOrder) {
  RecordingMessageBoxes boxes;
  QtNotifier notifier(boxes);
  // SetNotifier returns the one it replaces. It is put back at the end because this notifier is a
  // local object and the global pointer would otherwise outlive it.
  Notifier* previous = SetNotifier(&notifier);
  EXPECT_EQ(CurrentNotifier().ShowMessageBox({"first", MessageButtons::kOk, MessageIcon::kError}),
            MessageResult::kOk);
  EXPECT_EQ(CurrentNotifier().ShowMessageBox({"second", MessageButtons::kOk, MessageIcon::kNone}),
            MessageResult::kOk);
  // A box with a choice needs its answer now, so it is shown at once without a window and
  // overtakes the two OK messages. Those were answered kOk on the spot and only queued, hence one
  // recorded box and two waiting.
  EXPECT_EQ(CurrentNotifier().ShowMessageBox({"third?", MessageButtons::kOkCancel, MessageIcon::kNone}),
            MessageResult::kOk);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "third?");
  EXPECT_EQ(notifier.WaitingCount(), 2u);

  QWidget window;
  // Setting the window empties the queue, oldest message first. With "third?" already at index 0,
  // "first" and "second" land at 1 and 2, with the window as their parent.
  notifier.SetWindow(&window);
  ASSERT_EQ(boxes.boxes.size(), 3u);
  EXPECT_EQ(boxes.boxes[1].text, "first");
  EXPECT_EQ(boxes.boxes[2].text, "second");
  EXPECT_EQ(boxes.boxes[2].parent.data(), &window);
  EXPECT_EQ(notifier.WaitingCount(), 0u);
  SetNotifier(previous);
}

TEST(PictureHelpers, HimetricSizesBecomePixels) {
  struct Case {
    QSize himetric;
    int dpi;
    QSize pixels;
  };
  // An inch is 2540 himetric units, so pixels = himetric * dpi / 2540: 1270 at 120 dpi gives 60.
  // Results are rounded, not cut off, and a zero side stays zero.
  const Case cases[] = {{{2540, 2540}, 96, {96, 96}},
                        {{2540, 1270}, 120, {120, 60}},
                        {{423, 423}, 96, {16, 16}},  // 15.99 rounds up
                        {{0, 2540}, 96, {0, 96}}};
  for (const Case& c : cases) EXPECT_EQ(HimetricToPixels(c.himetric, c.dpi, c.dpi), c.pixels);
}

// The images lie side by side in one strip, and AddBitmap returns the index of the new one. With
// 16-pixel images, index 1 starts at x = 16, so the strip grows to 32 wide and stays 16 high.
TEST(PictureHelpers, BitmapsAppendToTheStrip) {
  CSciaImages images;
  QImage red(16, 16, QImage::Format_RGB32);
  red.fill(Qt::red);
  QImage blue(16, 16, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  EXPECT_EQ(images.AddBitmap(red), 0);
  EXPECT_EQ(images.Strip().width(), 16);
  EXPECT_EQ(images.AddBitmap(blue), 1);
  EXPECT_EQ(images.Strip().width(), 32);
  EXPECT_EQ(images.Strip().height(), 16);
  EXPECT_EQ(images.Image(1).pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(images.Image(0).pixelColor(15, 15), QColor(Qt::red));
  EXPECT_TRUE(images.IsModified());

  // A null image and a read-only list are both refused with -1. The count and the strip's width
  // afterwards show that a refusal adds nothing.
  EXPECT_EQ(images.AddBitmap(QImage()), -1);
  images.SetReadOnly(true);
  EXPECT_EQ(images.AddBitmap(red), -1);
  EXPECT_EQ(images.GetCount(), 2);
  EXPECT_EQ(images.Strip().width(), 32);
}

// Four different colours make each flip recognisable. The rows are red, green and blue, black:
// flipping across swaps the columns and brings green to the top left, flipping down swaps the rows
// and brings blue there.
TEST(PictureHelpers, FlipMirrorsWithoutTouchingTheSource) {
  QImage source(2, 2, QImage::Format_RGB32);
  source.setPixelColor(0, 0, Qt::red);
  source.setPixelColor(1, 0, Qt::green);
  source.setPixelColor(0, 1, Qt::blue);
  source.setPixelColor(1, 1, Qt::black);
  const QImage across = FlipBitmap(source, true);
  const QImage down = FlipBitmap(source, false);
  EXPECT_EQ(across.pixelColor(0, 0), QColor(Qt::green));
  EXPECT_EQ(down.pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(down.pixelColor(1, 1), QColor(Qt::green));
  EXPECT_EQ(source.pixelColor(0, 0), QColor(Qt::red));
}

TEST(PictureHelpers, PicturesBecomeButtonImages) {
  // Read from the current palette instead of written as a fixed colour, so the test holds whatever
  // look is active.
  const QColor face = QApplication::palette().color(QPalette::Button);
  // Top half black, bottom half white, at 96 dots per inch: 24 x 24 pixels.
  QImage drawing(24, 24, QImage::Format_RGB32);
  drawing.fill(Qt::white);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 24; ++x) drawing.setPixelColor(x, y, Qt::black);
  drawing.setDotsPerMeterX(3780);  // 96 per inch
  drawing.setDotsPerMeterY(3780);
  // The size is taken from the image's own resolution: 24 pixels at 3780 per metre are 6.349 mm,
  // which is 634.9 himetric units, rounded to 635. Back at 96 dpi that is 24 pixels again.
  const PictureSource picture = PictureFromImage(drawing);
  EXPECT_EQ(picture.himetric, QSize(635, 635));

  CSciaImages images;
  // The drawing has a black top and a white bottom, so an upside-down result would show at once.
  // White acts as the transparent colour and is replaced by the button face.
  ASSERT_EQ(AddPictureToImages(&images, &picture), 0);
  const QImage added = images.Image(0);
  ASSERT_EQ(added.size(), QSize(24, 24));
  EXPECT_EQ(added.pixelColor(5, 2), QColor(Qt::black));  // upright
  EXPECT_EQ(added.pixelColor(5, 20), face);              // white shows the button face

  // With nothing but white, every pixel must become the face colour; a stray dark edge or an
  // unpainted row would fail here.
  QImage white(24, 24, QImage::Format_RGB32);
  white.fill(Qt::white);
  const PictureSource allWhite = PictureFromImage(white);
  ASSERT_EQ(AddPictureToImages(&images, &allWhite), 1);
  const QImage plain = images.Image(1);
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) ASSERT_EQ(plain.pixelColor(x, y), face) << x << "," << y;

  // A picture with no width, a null picture and a null list are each refused with -1, and the list
  // still has its two images.
  const PictureSource empty{QSize(0, 2540), picture.draw};
  EXPECT_EQ(AddPictureToImages(&images, &empty), -1);
  EXPECT_EQ(AddPictureToImages(&images, nullptr), -1);
  EXPECT_EQ(AddPictureToImages(nullptr, &picture), -1);
  EXPECT_EQ(images.GetCount(), 2);
}

TEST(MiddlePaneDrawing, MeasuresAndDrawsInTheSidesCodePages) {
  QWidget window;
  window.resize(500, 300);
  QtTextMeasurer measurer(&window);
  // Each side has its own font and code page, and the same bytes are decoded by the side they are
  // asked for.
  measurer.SetFont(PaneFont::kSource, QFont("DejaVu Sans", 12), "CP1251");
  measurer.SetFont(PaneFont::kTarget, QFont("DejaVu Sans", 12), "CP1250");
  // The same byte is a Cyrillic letter in one page and a Czech one in the other.
  EXPECT_EQ(measurer.Text(CP1250("č"), PaneFont::kSource), QString::fromUtf8("и"));
  EXPECT_EQ(measurer.Text(CP1250("č"), PaneFont::kTarget), QString::fromUtf8("č"));
  const UiSize one = measurer.TextExtent("slovo", PaneFont::kTarget);
  const UiSize two = measurer.TextExtent("slovo slovo", PaneFont::kTarget);
  EXPECT_GT(one.cx, 0);
  EXPECT_GT(two.cx, one.cx);
  EXPECT_GT(one.cy, 0);
  // The usable width is less than the window's 500 pixels. Only a range is checked, so the exact
  // difference is left open.
  EXPECT_LT(measurer.ClientWidth(), 500);
  EXPECT_GT(measurer.ClientWidth(), 400);

  QImage canvas(200, 60, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  {
    // The painters live in a block of their own so that drawing has ended before the canvas is
    // read.
    QPainter qp(&canvas);
    QtPainter painter(qp, measurer, canvas.rect());
    EXPECT_EQ(painter.ClipBox(), (UiRect{0, 0, 200, 60}));
    painter.FillRect(UiRect{0, 0, 10, 10}, 0x0000FF);  // red as 0x00BBGGRR
    // The box runs from 20,0 to 120,40 and the text starts inside it at 22,2. The last two colours
    // are text and background, in the same byte order, so 0xFF0000 is blue.
    painter.DrawText(UiRect{20, 0, 120, 40}, 22, 2, "Kniha", PaneFont::kTarget, 0x000000, 0xFF0000);
  }
  EXPECT_EQ(canvas.pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_EQ(canvas.pixelColor(118, 38), QColor(0, 0, 255));  // the box's back colour
  EXPECT_EQ(canvas.pixelColor(150, 30), QColor(Qt::white));  // outside the box
  // Pure blue has a lightness of 127, so the background does not count as dark and only glyph
  // pixels do. The low threshold avoids depending on the font's exact shapes.
  int dark = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 20; x < 120; ++x) dark += canvas.pixelColor(x, y).lightness() < 60 ? 1 : 0;
  EXPECT_GT(dark, 20);  // the text is there
}

// Three conditions are tried in turn: not enabled, enabled with a picture that cannot be loaded,
// and enabled with a real one. Only the last creates a window.
TEST(Splash, OffUnlessEnabledWithAPicture) {
  QWidget frame;
  CSplashWnd::HideSplashAfter(0);  // no splash: nothing happens
  CSplashWnd::ShowSplashScreen(&frame);
  EXPECT_EQ(CSplashWnd::Current(), nullptr);

  TempDir dir;
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  ASSERT_TRUE(picture.save(QString::fromStdString((dir / "splash.png").string())));
  CSplashWnd::EnableSplashScreen(true);
  CSplashWnd::SetSplashPicture((dir / "missing.png").string());
  CSplashWnd::ShowSplashScreen(&frame);
  EXPECT_EQ(CSplashWnd::Current(), nullptr);

  CSplashWnd::SetSplashPicture((dir / "splash.png").string());
  CSplashWnd::ShowSplashScreen(&frame);
  ASSERT_NE(CSplashWnd::Current(), nullptr);
  // The window is larger than the 40 x 30 picture by 10 pixels in each direction.
  EXPECT_EQ(CSplashWnd::Current()->size(), QSize(50, 40));
  const QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  const QEvent paint(QEvent::Paint);
  EXPECT_TRUE(CSplashWnd::IsDismissMessage(&key));
  EXPECT_FALSE(CSplashWnd::IsDismissMessage(&paint));
  CSplashWnd::HideSplashAfter(0);
  // No event loop runs here, so pending deferred deletes are delivered by hand before Current is
  // expected to be null. After that even a key press no longer counts as dismissing.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(CSplashWnd::Current(), nullptr);
  EXPECT_FALSE(CSplashWnd::IsDismissMessage(&key));
  CSplashWnd::EnableSplashScreen(false);
  CSplashWnd::SetSplashPicture("");
}

// A Windows metafile as the splash picture: its placeable header sizes it
// (an inch at 96 dots), its records draw a red square on white with a blue
// frame line.
TEST(Splash, AWindowsMetafileIsDrawnAtItsSize) {
  MetaFileBuilder builder;
  // Metafile parameters put y before x, and a rectangle is bottom, right, top, left. Created
  // objects take the lowest free slot: the brush gets 0 and the empty pen 1. Deleting slot 1 lets
  // the blue pen take it over, which is why 1 is selected twice.
  builder.Record(0x020B, {0, 0})               // window origin
      .Record(0x020C, {1000, 1000})            // window extent
      .Record(0x02FC, {0, 0x00FF, 0x0000, 0})  // red solid brush
      .Record(0x02FA, {5, 0, 0, 0, 0})         // no pen
      .Record(0x012D, {0})
      .Record(0x012D, {1})
      .Record(0x041B, {750, 750, 250, 250})    // square in the middle
      .Record(0x01F0, {1})                     // the pen goes
      .Record(0x02FA, {0, 40, 0, 0, 0xFF})     // a blue pen takes its place
      .Record(0x012D, {1})
      .Record(0x0214, {100, 0})                // move to 0,100
      .Record(0x0213, {100, 1000});            // line to 1000,100
  // A width of 1000 units at 1000 units per inch is one inch, so 96 pixels.
  builder.Placeable(0, 0, 1000, 1000, 1000);
  TempDir dir;
  const std::string path = (dir / "picture.wmf").string();
  {
    std::ofstream file(path, std::ios::binary);
    file << builder.Build();
  }
  CPictureHolderEx holder;
  ASSERT_TRUE(holder.LoadFromFile(path));
  const QImage image = holder.Image();
  EXPECT_EQ(image.size(), QSize(96, 96));
  // Pixel 48 is about unit 500, inside the square from 250 to 750, while pixel 5 is about unit 52
  // and outside it. The line at unit 100 is 40 units thick and covers roughly pixels 7.7 to 11.5,
  // so row 9 is blue.
  EXPECT_EQ(image.pixelColor(48, 48), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(5, 48), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(48, 9), QColor(0, 0, 255));
  // A file cut short is no picture.
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << builder.Build().substr(0, 30);
  }
  EXPECT_FALSE(holder.LoadFromFile(path));
  // The failed load also clears the picture loaded before, so the holder does not go on showing
  // the old one.
  EXPECT_TRUE(holder.Image().isNull());
}

namespace {

// Writes down what reaches it, so a test can compare the calls in order. It accepts voice 1 only
// and reports reading once something is recorded. The list belongs to the test and must outlive
// the loaded library.
class FakeSpeech : public SpeechLibrary {
 public:
  explicit FakeSpeech(std::vector<std::string>* said) : said_(said) {}
  int VoiceOpen(int voice, int, int) override { return voice == 1 ? 1 : 0; }
  int VoiceRead(std::string_view text, int) override {
    said_->emplace_back(text);
    return 1;
  }
  int VoiceReading() override { return said_->empty() ? 0 : 1; }
  void VoiceStop() override { said_->push_back("<stop>"); }
  int AgentRead(int code, std::string_view text) override {
    said_->push_back(std::to_string(code) + ":" + std::string(text));
    return 1;
  }

 private:
  std::vector<std::string>* said_;
};

}  // namespace

TEST(Speech, BridgesAnswerZeroWithoutALibrary) {
  // Unloading first makes the result independent of what was loaded earlier.
  UnloadSpeechLibraries();
  EXPECT_EQ(OpenSpeechVoice(1, 0, 0), 0);
  EXPECT_EQ(SpeakText("hello", 5, 0), 0);
  EXPECT_EQ(IsSpeechReading(), 0);
  EXPECT_EQ(SpeakWithAgent(256, "hello"), 0);
  // There is no result to check; the call must simply return when no library is there.
  StopSpeech();

  LoadSpeechLibraries(nullptr);  // the null back end
  EXPECT_EQ(OpenSpeechVoice(1, 0, 0), 0);
  EXPECT_EQ(SpeakText("hello", 5, 0), 0);
  UnloadSpeechLibraries();
}

TEST(Speech, BridgesPassToTheLibrary) {
  std::vector<std::string> said;
  LoadSpeechLibraries(std::make_unique<FakeSpeech>(&said));
  EXPECT_EQ(OpenSpeechVoice(1, 0, 0), 1);
  EXPECT_EQ(OpenSpeechVoice(2, 0, 0), 0);
  // The second argument is the length to speak and is kept within the text: 5 cuts "hello world"
  // to "hello", 50 gives all of "hi", and -3 gives an empty text that is still passed on.
  EXPECT_EQ(SpeakText("hello world", 5, 0), 1);
  EXPECT_EQ(SpeakText("hi", 50, 0), 1);
  EXPECT_EQ(SpeakText("hi", -3, 0), 1);
  EXPECT_EQ(IsSpeechReading(), 1);
  // The code 2 * 256 + 1 = 513 reaches the library undivided, as "513:" in the record shows.
  EXPECT_EQ(SpeakWithAgent(2 * 256 + 1, "dobry den"), 1);
  // Nothing here calls StopSpeech, so the "<stop>" at the end of the record comes from unloading,
  // which silences the library before letting it go.
  UnloadSpeechLibraries();
  EXPECT_EQ(said, (std::vector<std::string>{"hello", "hi", "", "513:dobry den", "<stop>"}));
  EXPECT_EQ(OpenSpeechVoice(1, 0, 0), 0);
}
