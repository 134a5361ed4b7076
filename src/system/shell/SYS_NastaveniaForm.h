#pragma once
#include <QDate>
#include <QDialog>
#include <QMap>

struct TSYS_Modul;
class QCheckBox;
class QDateEdit;
class QPlainTextEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

// "Konfigurácia systému": with a chosen client the facts of its server, the
// workstation's environment with the working date (checked at every closing), the
// backup of the client database and its restore into a new client database, the
// modules of the client; without one the password of the own login and the
// workstation settings (the server of the client databases, the folder for the
// backup copies, the check for a new version at start, the client list completed
// from the client databases of the server), saved by their page's "Ulož".
class TSYS_NastaveniaForm : public QDialog {
  Q_OBJECT
public:
  explicit TSYS_NastaveniaForm(QWidget* parent = nullptr);
  // The pages by the number Enter takes: the backup page "Záloha databázy", the
  // restore page "Obnova databázy" and the modules "Moduly" (nZalozkaModuly below),
  // shown only while a client is chosen, the workstation settings "Rozšírené
  // nastavenia".
  static constexpr int nZalozkaSQL = 0, nZalozkaProstredie = 1, nZalozkaUzivHeslo = 2, nZalozkaZaloha = 4,
                       nZalozkaObnova = 5, nZalozkaRozsirene = 7;
  // Shows the window modally on page nZalozka (the first page shown when it has none).
  void Enter(int nZalozka);
  // Writes the workstation settings; false (and a message) when the folder for the
  // backup copies does not exist.
  bool Save();
  // "Ulož" of the workstation settings: Save, then the client list completed when
  // asked for, and the window closes. False when nothing was saved (the window
  // stays open then).
  bool UlozKonf();
  // The workstation settings as kolmarx.ini holds them into the page.
  void LoadRozsirene();
  // "upraviť zoznam klientov podľa obsahu servera": a client section for every
  // client database of the server that none names yet, then the main window's
  // client list anew. False after a reported failure.
  bool UpravitZoznamKlientov();
  // "Zálohovať": after the confirmation a backup of the chosen client database into
  // the dump folder and its copy; the window closes after the backup, made or not.
  // False when none was made.
  bool Zalohovat();
  // "Obnova databázy": after two confirmations the client is left and the dump of
  // its database (out of its copy, else the dump folder's) restored into a new
  // database, which gets a client section of its own; the window closes after the
  // restore, made or not, and no client is chosen. False when nothing was restored.
  bool Obnovit();
  // "Ulož" of the own password: the old one proven, the new one set on the server
  // and used by the session's later connections. False after a reported failure.
  bool ZmenHeslo();
  // Every closing: with a chosen client a changed working date must lie in the
  // working year (else the window stays open); a date after today is taken with a
  // warning; the main window then shows the new date and the client's state anew.
  void done(int nVysledok) override;
  // The inner page of the environment, by its tab, into Memo.
  void InfoPageChange();

  QTabWidget* pZalozky = nullptr;
  QWidget *tsZaloha = nullptr, *tsObnova = nullptr, *tsRozsirene = nullptr;
  // The workstation settings, only while no client is chosen.
  QLineEdit* edtInstancia = nullptr;
  QCheckBox* chkUpravit = nullptr;   // the client list completed by "Ulož"
  QPushButton* btnStavSQL = nullptr; // the service window of the server typed above
  QLineEdit* Browse = nullptr;       // the folder for the backup copies
  QPushButton* btnBrowse = nullptr;  // its choice in a folder dialog
  QCheckBox* chkKontrolaVerzie = nullptr;
  QPushButton* btnUlozKonf = nullptr;
  QLabel *lblDatum = nullptr, *lblAdresar = nullptr; // lblAdresar: the dump folder (lblCesta)
  QProgressBar* pbZaloha = nullptr;
  QPushButton* btnZaloha = nullptr;
  QProgressBar* pbObnova = nullptr;
  QPushButton* btnObnova = nullptr;
  QWidget *tsSQL = nullptr, *tsProstredie = nullptr, *tsUzivHeslo = nullptr;
  QMap<QString, QLabel*> aFakty; // the server's facts by the label's name (lblNazov ...)
  QDateEdit* DatePicker = nullptr;
  QDate dPracovny; // the working date the window was opened with (today while none is set)
  QPushButton* btnDnesny = nullptr;
  QProgressBar *pFyz = nullptr, *pVirt = nullptr, *pPage = nullptr;
  QTabWidget* InfoPage = nullptr;
  QPlainTextEdit* Memo = nullptr;
  QLineEdit *StareK = nullptr, *NoveK = nullptr, *KontrolaK = nullptr;
  QPushButton *btnOK1 = nullptr, *btnSkonci2 = nullptr;

private:
  QWidget* StranaSQL();
  QWidget* StranaProstredie();
  QWidget* StranaUzivHeslo();
  void NacitajFakty();
  QWidget* StranaZalohy();
  QWidget* StranaObnovy();
  QWidget* StranaRozsirene();
  void OhlasChybajuciAdresar();

  // The backup, restore and modules of the client database.
public:
  static constexpr int nZalozkaModuly = 6;
  // The page just made current: the backup and restore pages read their names anew,
  // the modules page its switches.
  void PageControlChange();
  // The backup page's names and the date of the last backup.
  void LoadZaloha();
  // The restore page's names.
  void LoadObnova();
  QLabel *lblSubor = nullptr, *lblDodatocna = nullptr, *lblKrokZalohy = nullptr;
  QLabel *lblCestaO = nullptr, *lblSuborO = nullptr, *lblDodatocnaO = nullptr, *lblKrokObnovy = nullptr;
  // The modules page: each module's state as its button's caption ("Aktívny",
  // "Neaktívny"), the button enabled while the module may be switched on; a switch
  // that cannot be read is reported and the page "SQL Server" shown.
  void LoadModuly();
  // A module's button: after the confirmation the module switched on; the main
  // window then reads the client anew and the window closes. False when the module
  // was not switched on by this call (refused, failed, or on by then).
  bool Aktivovat(const TSYS_Modul& m);
  QWidget* tsModuly = nullptr;
  QPushButton *btnPU = nullptr, *btnMZD = nullptr, *btnSKL = nullptr, *btnJU = nullptr;
  QString sLibraryFolder; // the script library's folder; empty: the program folder
  QString sDatabase; // the client database, as the server names it

private:
  // sDatabase anew from the working connection; '' when it cannot be read.
  QString NacitajDatabazu();
  void NacitajMena(QLabel* pCesta, QLabel* pSubor, QLabel* pDodatocna);
  // No client chosen any more, the working connection closed.
  void OpustiKlienta();
  QWidget* StranaModulov();
  // A module's button by its switch.
  QPushButton* TlacidloModulu(const TSYS_Modul& m) const;
};

// Makes the settings window on its backup page the backup offered before a year
// closing (SYS_PonukaZalohy).
void InstallSYS_NastaveniaForm();
