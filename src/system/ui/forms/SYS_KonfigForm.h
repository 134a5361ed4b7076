#pragma once
#include "system/core/runtime/SYS_ClassRegistry.h"
#include "system/data/records/SYS_RokZaznam.h"
#include "system/data/records/SYS_ZaznamPohlad.h"
#include "system/ui/forms/SYS_BaseForm.h"

#include <memory>

class QLabel;
class QStatusBar;
class QToolButton;

// The base of the cards that edit the one row a table keeps per accounting year
// (company data, year parameters, module configurations). The row is guarded by
// its own "ts" column, not by the record register.
//
// The row is a TSYS_RokZaznam, which loads and saves it: a descendant describes
// the row in Zaznam().Popis (or writes Hlavicka's statements as TSYS_RokZaznam
// says), lays out its editors on Panel and calls FormCreate. A row with checks of
// its own, which hold wherever the row is saved, has a record class of its own
// that the card hands to the base. The description's pick conditions of a lookup
// apply to its pick list. It registers with KOLMAR_REGISTER_CLASS(TSYS_KonfigForm,
// <class>).
class TSYS_KonfigForm : public TSYS_BaseForm, public TSYS_ZaznamPohlad {
  Q_OBJECT
public:
  explicit TSYS_KonfigForm(QWidget* pParent = nullptr);
  explicit TSYS_KonfigForm(std::unique_ptr<TSYS_RokZaznam> pRokZaznam, QWidget* pParent = nullptr);
  ~TSYS_KonfigForm() override;

private:
  std::unique_ptr<TSYS_RokZaznam> pZaznam; // ahead of the names below, which stand for its parts

public:
  TSYS_RokZaznam& Zaznam() { return *pZaznam; }
  TSYS_DataSet& Hlavicka = pZaznam->Hlavicka;
  qint64& nTS = pZaznam->nTS;
  int& nRok = pZaznam->nRok;
  QString sCanEditMessage;

  QWidget* MainPanel = nullptr;
  QToolButton *btnPost = nullptr, *btnCancel = nullptr, *btnPrint = nullptr;
  QWidget* Panel = nullptr; // the descendant's editors
  QStatusBar* StatusBar = nullptr;
  QLabel* lblStav = nullptr;

  void FormCreate() override;
  // The description's conditions of the lookup sField join the base's.
  bool BeforeCiselnik(const QString& sField) override;
  // The relation of the card's lookup field sField: <table>.<sField> in ksz.vztahy; 0 when none.
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;

  // Asked when the user starts changing the row; false keeps the card in browse
  // and shows sCanEditMessage.
  virtual bool FCanEdit() { return true; }
  // The row's hooks (TSYS_ZaznamPohlad): FKontrola before the save (false stops it, the
  // override says why), FAfterUpdate in the save's transaction after the row was
  // written (false undoes the save).
  // Told "I", "E" or "B" on every change of the row's state.
  virtual bool FRezim(const QString& sMode) {
    (void)sMode;
    return true;
  }

  // The row's own check refused the save over field sPole: its editor takes the
  // focus, on whichever page of the card it lies.
  void FOdmietnutePole(const QString& sPole) override;

  // Loads the row of year npRok; false (reported) when it is missing or failed.
  virtual bool FRetrieve(int npRok);
  // Saves the row under its row version; false (reported) when refused or failed.
  virtual bool FUpdate(bool bKontrola);
  // Drops the changes; with bOtazka only after the user confirmed.
  virtual bool FCancel(bool bOtazka);

  // The table of the row: the text after "FROM " on the statement's last FROM line.
  QString TableName() const { return pZaznam->TableName(); }

  void btnPostClick();
  void btnCancelClick();

protected:
  void done(int nResult) override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  void HlavickaSourceStateChange();
  void HlavickaSourceDataChange(TSYS_Field* pField);
  bool Save();
};

using TSYS_KonfigRegistry = TSYS_ClassRegistry<TSYS_KonfigForm>;

