#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class TSYS_Klient;

// The client wizard, the one place where the workstation's client list is kept:
// a new client with its own database on the server, the change of a client's entry
// (and the maintenance of its database), the removal of a client with or without
// its database. Six pages: the job, the new client's data, its creation, the
// change, the choice of a client and its removal. Administrators only (the main
// window checks it before it opens the wizard, the database work again on the
// server).
class TWIZ_KlientForm : public QDialog {
  Q_OBJECT
public:
  enum KModes { kCreate, kModify, kDelete };
  enum KPages { pgVybCinnost, pgNovyKlient, pgVytvorNovyKlient, pgUpravKlient, pgVybKlient, pgVymazKlient };

  TWIZ_KlientForm(TSYS_Klient& klient, QWidget* parent = nullptr);
  // Fills the client list, offers the jobs and shows the wizard modally; true when a
  // job changed the client list. False without showing it when the script library
  // does not load (reported).
  bool Enter();
  // The created client; empty after the other jobs.
  QString NovyKlient() const { return sNovy; }

  KModes Mode() const { return mode; }
  int Page() const;

  // The jobs, as their buttons run them; false after a reported failure or a No.
  bool btnVytvorClick();
  bool btnUlozClick();
  bool btnReindexClick();
  bool btnShrinkClick();
  bool btnVymazClick();

  QRadioButton* R1 = nullptr;
  QRadioButton* R2 = nullptr;
  QRadioButton* R3 = nullptr;
  QLineEdit* edtOznac = nullptr;
  QLineEdit* edtRok = nullptr;
  QLineEdit* edtServer = nullptr;
  QLineEdit* edtDatabaza = nullptr;
  QCheckBox* chkMesacny = nullptr;
  QCheckBox* chkPU = nullptr;
  QCheckBox* chkJU = nullptr;
  QCheckBox* chkMzdy = nullptr;
  QCheckBox* chkSklad = nullptr;
  QLabel* lblKlient = nullptr;
  QLabel* lbl1 = nullptr;
  QLabel* lbl2 = nullptr;
  QLabel* lbl3 = nullptr;
  QProgressBar* ProgressBar = nullptr;
  QPushButton* btnVytvor = nullptr;
  QLineEdit* edtUKlient = nullptr;
  QLineEdit* edtUServer = nullptr;
  QLineEdit* edtUDatabaza = nullptr;
  QPushButton* btnUloz = nullptr;
  QPushButton* btnReindex = nullptr;
  QPushButton* btnShrink = nullptr;
  QTreeWidget* DBGrid = nullptr;
  QLabel* lblKlientV = nullptr;
  QCheckBox* chkVymazatLenKlienta = nullptr;
  QPushButton* btnVymaz = nullptr;
  QProgressBar* ProgressBarV = nullptr;
  QPushButton* btnSpat = nullptr;
  QPushButton* btnDalej = nullptr;
  QPushButton* btnSkonci = nullptr;

private:
  QWidget* VybCinnostPage();
  QWidget* NovyKlientPage();
  QWidget* VytvorNovyKlientPage();
  QWidget* UpravKlientPage();
  QWidget* VybKlientPage();
  QWidget* VymazKlientPage();
  void FillTable();
  void OfferJobs();
  void R1Click();
  void ShowPage(int nPage);
  int NextPage(int nPage) const;
  int PriorPage(int nPage) const;
  void Dalej();
  bool NovyKlientLeave();
  void KrokLabels(int nBold, int nDone);
  // The current row of the client table: name and database; empty when none.
  QString VybranyNazov() const;
  QString VybranaDatabaza() const;
  // Reindex and shrink: sStatements on the chosen database as its owner role.
  bool Optimalizuj(const QStringList& aStatements, const QString& sOk, const QString& sFail);

  TSYS_Klient& klient;
  QStackedWidget* pages = nullptr;
  KModes mode = kCreate;
  QString sNovy;
  bool bChanged = false;
};
