#pragma once
#include "system/core/SYS_ClassRegistry.h"
#include "system/data/SYS_DataSet.h"
#include "system/ui/forms/SYS_BaseForm.h"

class QLabel;
class QStatusBar;
class QToolButton;

// The base of the cards that edit the one row a table keeps per accounting year
// (company data, year parameters, module configurations). The row is guarded by
// its own "ts" column, not by the record register.
//
// A descendant puts into Hlavicka.SQL the SELECT of the row for the parameter
// :rok, with "cast(<table>.ts as bigint) ts" among its columns and the table on a
// line of its own ("  FROM ksz.firma"), the last line that holds FROM; it puts the
// UPDATE of the row keyed by :OLD_rok into Hlavicka.ModifySQL, lays out its
// editors on Panel and calls FormCreate. It registers with
// KOLMAR_REGISTER_CLASS(TSYS_KonfigForm, <class>).
class TSYS_KonfigForm : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TSYS_KonfigForm(QWidget* pParent = nullptr);
  ~TSYS_KonfigForm() override;

  TSYS_DataSet Hlavicka;
  qint64 nTS = 0; // the row version read with the row or after the last save
  int nRok = 0;
  QString sCanEditMessage;

  QWidget* MainPanel = nullptr;
  QToolButton *btnPost = nullptr, *btnCancel = nullptr, *btnPrint = nullptr;
  QWidget* Panel = nullptr; // the descendant's editors
  QStatusBar* StatusBar = nullptr;
  QLabel* lblStav = nullptr;

  void FormCreate() override;
  // The relation of the card's lookup field sField: <table>.<sField> in ksz.vztahy; 0 when none.
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;

  // Asked when the user starts changing the row; false keeps the card in browse
  // and shows sCanEditMessage.
  virtual bool FCanEdit() { return true; }
  // Checks before the save; false stops it (the override says why).
  virtual bool FKontrola() { return true; }
  // In the save's transaction after the row was written; false undoes the save.
  virtual bool FAfterUpdate() { return true; }
  // Told "I", "E" or "B" on every change of the row's state.
  virtual bool FRezim(const QString& sMode) {
    (void)sMode;
    return true;
  }

  // Loads the row of year npRok; false (reported) when it is missing or failed.
  virtual bool FRetrieve(int npRok);
  // Saves the row under its row version; false (reported) when refused or failed.
  virtual bool FUpdate(bool bKontrola);
  // Drops the changes; with bOtazka only after the user confirmed.
  virtual bool FCancel(bool bOtazka);

  // The table of the row: the text after "FROM " on the statement's last FROM line.
  QString TableName() const;

  void btnPostClick();
  void btnCancelClick();

protected:
  void done(int nResult) override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  void HlavickaSourceStateChange();
  void HlavickaSourceDataChange(TSYS_Field* pField);
  qint64 ReadTS(bool bLock) const;
  bool Save();
};

using TSYS_KonfigRegistry = TSYS_ClassRegistry<TSYS_KonfigForm>;

