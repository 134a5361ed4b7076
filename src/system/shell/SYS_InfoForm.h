#pragma once
#include <QHash>
#include <QList>
#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class TSYS_MainForm;

// The client dashboard: fills the main window's window area while no folder window
// is open. It shows the firm of the chosen client and year, the VAT period and the
// accounting month, the payables, receivables, bank and cash balances and the
// payroll state, most of them as links to the folder or function behind them, and
// the desktop shortcuts of ksz.plocha: folders and functions dragged here from the
// navigation trees, moved with Ctrl and the left mouse button, dropped on the waste
// bin to delete them, optionally aligned to a grid.
class TSYS_InfoForm : public QWidget {
  Q_OBJECT
public:
  explicit TSYS_InfoForm(TSYS_MainForm* pMain, QWidget* pParent = nullptr);

  // Full refresh: date, periods, firm, figures, shortcuts, layout.
  void UpdateInfo();
  void ResetDatum();
  void ResetDanObd();
  void ResetKlient();
  void StavKlienta();

  // The shortcuts aligned to the grid cells nearest to them, and stored so.
  void ZarovnatPodlaMriezky();
  // The grid marks drawn or removed; the state flips.
  void PrepnutMriezku();
  // Asks, then deletes every shortcut.
  void OdstranitVsetkyOdkazy();
  QList<QToolButton*> Odkazy() const { return aOdkazy; }

  QLabel* lblKlient;
  QLabel* lblAdresa;
  QLabel* lblAdresa2;
  QLabel* lblICO;
  QLabel* lblDIC;
  QLabel* lblICDPH;
  QLabel* lblZavazky;
  QLabel* lblPohladavky;
  QLabel* lblBanka;
  QLabel* lblPokladna;
  QLabel* lblMzdyObdobie;
  QLabel* lblMzdyVypocet;
  QLabel* lblDanObdobie;
  QLabel* lblUctovnyMesiac;
  QLabel* imgDesktopDelete;
  QMenu* mnuLink;
  QAction* mniMriezka;
  bool bGridOn = false;

protected:
  void paintEvent(QPaintEvent* pEvent) override;
  void resizeEvent(QResizeEvent* pEvent) override;
  void contextMenuEvent(QContextMenuEvent* pEvent) override;
  void dragEnterEvent(QDragEnterEvent* pEvent) override;
  void dragMoveEvent(QDragMoveEvent* pEvent) override;
  void dropEvent(QDropEvent* pEvent) override;
  void leaveEvent(QEvent* pEvent) override;
  // Links: hand cursor, underline while hovered, the action on a click; shortcuts:
  // a Ctrl drag moves them.
  bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
  QLabel* Label(int nLeft, int nTop, const QString& sFont, int nPixels, bool bBold = false);
  void Link(QLabel* pLabel, std::function<void()> fClick);
  void ObnovOdkazy();
  void ZrusOdkazy();
  void PridajOdkaz(int nZlozka, const QString& sNazov, bool bFunkcia, const QPoint& pos);
  void OdkazClick(int nZlozka);
  void TahajOdkaz(QToolButton* pButton);
  // Width and height of the largest shortcut; empty with no shortcut.
  QSize Bunka() const;
  void KresliMriezku();
  void ZmazMriezku();
  void Rozmiestni();
  void OtvorZlozku(int nZlozka);

  TSYS_MainForm* pMain;
  QList<QToolButton*> aOdkazy;
  QList<QLabel*> aMriezka;
  QHash<QObject*, std::function<void()>> aLinky;
  QToolButton* pTahany = nullptr; // the shortcut a Ctrl press may start to drag
  QPoint posTah;
};
