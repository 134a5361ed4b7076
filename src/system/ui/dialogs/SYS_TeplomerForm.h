#pragma once
#include <QWidget>

class QLabel;
class QProgressBar;

// The progress window: a small borderless window on top while a long operation
// runs. Every operation repaints at once, since the caller does not return to the
// event loop between steps; the events it lets through exclude user input, so a
// click cannot start a second function meanwhile.
class TSYS_TeplomerForm : public QWidget {
  Q_OBJECT
public:
  explicit TSYS_TeplomerForm(QWidget* parent = nullptr);

  void BeginProgress();
  void SetCaption(const QString& sCaption);
  void SetPosition(int nPos);
  void SetMax(int nMax);
  void EndProgress(); // full bar for 300 ms, then hidden; nothing to wait for when hidden

  QLabel* Label1 = nullptr;
  QLabel* lblTitle = nullptr;
  QProgressBar* PB = nullptr;

private:
  void ShowNow();
  void RepaintNow();
};

// The one progress window of the program, created after the login; null before.
extern TSYS_TeplomerForm* SYS_TeplomerForm;
