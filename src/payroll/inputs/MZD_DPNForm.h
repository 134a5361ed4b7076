#pragma once
#include "system/ui/forms/SYS_DokladForm.h"

class QLabel;
class QPushButton;
class TSYS_DataEditor;
class TSYS_DBCalcEdit;
class TSYS_DBCheckBox;
class TSYS_DBComboBox;
class TSYS_DBDateEdit;
class TMZD_DPNZaznam;

// The record form of an employee's sick leave and absences of one month (class
// 909; TMZD_DPNZaznam says what it is). The clerk adds a line, chooses its kind
// once, then the dates: leaving "Dátum do" splits the period into the bands, and
// "Prepočítať" recounts the working days, hours and amounts from typed days. A
// saved line is corrected through "&Oprava riadku". The form neither creates nor
// copies a record.
class TMZD_DPNForm : public TSYS_DokladForm {
  Q_OBJECT
public:
  TMZD_DPNForm();

  void FormCreate() override;
  bool FRezimPolozka(const QString& sRezim) override;
  void VFocusPolozka() override;

  // The kind was chosen (the kind's editor left with a kind while the line is edited).
  void DBTypChange();
  void DBDatum_odExit();
  void DBDatum_doExit();
  void btnPrepocetClick();
  // "Výpočet taríf": the day split of the line being inserted.
  void mniVypClick();
  // "&Oprava riadku": the correction dialog of the saved line.
  void btnOpravClick();

  TSYS_DBComboBox* DBTyp = nullptr;
  TSYS_DBDateEdit *DBDatum_od = nullptr, *DBDatum_do = nullptr, *DBDat_zac = nullptr;
  TSYS_DBCheckBox *DBZaciatok = nullptr, *DBUzavrete = nullptr;
  QPushButton *btnPrepocet = nullptr, *btnOprav = nullptr;
  QLabel *lbl55 = nullptr, *lblOstatne = nullptr, *lblObdobie = nullptr, *lblObdobieDo = nullptr;
  QWidget *DBOd_dpn = nullptr, *DBDo_dpn = nullptr;
  QAction* mniVyp = nullptr;

  TMZD_DPNZaznam& Dpn();

private:
  bool UpravujeRiadok() const;
  // The band captions of kind nTyp.
  void Popisy(int nTyp);
  // The number fields open by kind nTyp, the dates and "Prepočítať" when bDatumy.
  void Povol(int nTyp, bool bDatumy);
  // "Začiatok" and "Uzavretý" as the record allows them.
  void PovolZaciatok();
  // A date of the line edited was left (bOd: "Dátum od"): its default and checks;
  // false when the line is not edited or the check refused (the date keeps the focus).
  bool DatumOpusteny(bool bOd);
  // A date's check runs (and may take the focus back): leaving the other checks nothing.
  bool bKontrolaDatumu = false;
  // The kind's editor is open: the kind is still to be chosen.
  bool bDruhOtvoreny = false;
  // The kind the line had when its edit began (0 for a new line): leaving the kind's
  // editor with it unchanged chooses nothing.
  int nTypNaZaciatku = 0;
  // The correction dialog edits the line: the line editor's handlers leave it to the dialog.
  bool bOprava = false;
  QList<TSYS_DBCalcEdit*> aPasmo25, aPasmo55Dni, aPasmo55Suma, aOstatne;
};
