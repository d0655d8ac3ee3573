#include "splash.h"

#include <QApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <cstdio>

#include "version.h"

namespace shell {

namespace {
CSplashWindow* g_splash = nullptr;
QString g_status;
int g_closeMs = 0;
}  // namespace

QString VersionTextFrom(const char* productVersion) {
  int numbers[4];
  int count = productVersion
                  ? std::sscanf(productVersion, "%d,%d,%d,%d", &numbers[0], &numbers[1],
                                &numbers[2], &numbers[3])
                  : 0;
  QString text;
  bool started = false;
  for (int i = 0; i < count; ++i) {
    if (!started && numbers[i] == 0) continue;
    if (started) text += '.';
    text += QString::number(numbers[i]);
    started = true;
  }
  return QStringLiteral("Version ") + text;
}

QPixmap DrawSplashPicture() {
  QPixmap pixmap(470, 320);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient sky(0, 0, 0, 320);
  sky.setColorAt(0, QColor(235, 240, 248));
  sky.setColorAt(1, QColor(200, 212, 230));
  p.fillRect(pixmap.rect(), sky);
  // A frame elevation: columns, beams and a footing, as light line work.
  p.setPen(QPen(QColor(120, 135, 160), 6));
  for (int x : {345, 400, 455}) p.drawLine(x, 60, x, 230);
  for (int y : {60, 120, 180}) p.drawLine(345, y, 455, y);
  p.setBrush(QColor(170, 180, 195));
  p.setPen(Qt::NoPen);
  p.drawRect(335, 230, 130, 14);
  p.setPen(QPen(QColor(210, 0, 0), 2));
  for (int y : {66, 126, 186}) p.drawLine(349, y + 44, 451, y + 44);
  p.setPen(QPen(QColor(90, 100, 120), 1));
  p.drawLine(10, 238, 460, 238);
  return pixmap;
}

CSplashWindow::CSplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint |
                          (parent ? Qt::WindowFlags() : Qt::WindowStaysOnTopHint)),
      picture_(DrawSplashPicture()),
      versionText_(VersionTextFrom(kProductVersion)),
      commentsText_(QString::fromLatin1(kVersionComments)) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFixedSize(picture_.size());
  QRect area = parent ? parent->geometry()
                      : (QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry()
                                                       : QRect(0, 0, 1024, 768));
  move(area.center() - rect().center());
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, [] { HideSplashScreen(); });
}

CSplashWindow::~CSplashWindow() {
  if (g_splash == this) g_splash = nullptr;
}

void CSplashWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, picture_);
  const int w = picture_.width();
  auto font = [](int points) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(points);
    return f;
  };
  p.setFont(font(30));
  p.setPen(QColor(75, 75, 75));
  p.drawText(QRect(20, 100, w - 180, 20), Qt::AlignRight | Qt::TextWordWrap | Qt::TextDontClip,
             commentsText_);
  p.setFont(font(13));
  p.setPen(QColor(150, 150, 150));
  p.drawText(QRect(20, 140, w - 180, 20), Qt::AlignRight | Qt::TextSingleLine | Qt::TextDontClip,
             versionText_);
  if (!g_status.isEmpty()) {
    p.setFont(font(8));
    p.setPen(Qt::black);
    p.drawText(QRect(10, 245, w - 20, 60), Qt::AlignRight | Qt::TextSingleLine, g_status);
  }
}

void ShowSplashScreen(QWidget* parent, const char* status, int closeMs) {
  if (status) g_status = QString::fromUtf8(status);
  g_closeMs = closeMs;
  if (!g_splash) g_splash = new CSplashWindow(parent);
  g_splash->show();
  // Painted now: the caller may block the thread next. Showing and painting may deliver
  // events, and any of them may hide the splash, so it is looked at again each time.
  if (g_splash) g_splash->repaint();
  // The closing timer starts only once the splash is up, so a slow first paint cannot
  // close it before it was seen.
  if (g_splash && g_closeMs != 0) g_splash->Timer().start(g_closeMs);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void HideSplashScreen() {
  if (!g_splash) return;
  CSplashWindow* splash = g_splash;
  g_splash = nullptr;
  splash->hide();
  splash->deleteLater();
  if (QWidget* main = QApplication::activeWindow()) main->update();
}

CSplashWindow* SplashWindow() { return g_splash; }
QString SplashStatusText() { return g_status; }

bool PreTranslateAppMessage(QEvent* event) {
  if (!g_splash || !event) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
      HideSplashScreen();
      return true;
    default:
      return false;
  }
}

}  // namespace shell
