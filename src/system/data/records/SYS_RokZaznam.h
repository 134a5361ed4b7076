#pragma once
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_ZaznamPopis.h"

class TSYS_ZaznamPohlad;

// The one row a table keeps per accounting year (company data, year parameters,
// module configurations), loaded and saved without any widget. The row is guarded
// by its own "ts" column, not by the record register.
//
// Hlavicka reads the row for the parameter :rok, with "cast(<table>.ts as bigint) ts"
// among its columns and the table on a line of its own ("  FROM ksz.firma"), the
// last line that holds FROM, and writes it by the UPDATE keyed by :OLD_rok: built
// from Popis, or written by hand where the row's statement cannot follow from a
// description.
class TSYS_RokZaznam {
public:
  explicit TSYS_RokZaznam(TSYS_Connection* pConnection = nullptr);
  virtual ~TSYS_RokZaznam();
  TSYS_RokZaznam(const TSYS_RokZaznam&) = delete;
  TSYS_RokZaznam& operator=(const TSYS_RokZaznam&) = delete;

  TSYS_ZaznamPopis Popis;
  TSYS_DataSet Hlavicka;
  qint64 nTS = 0; // the row version read with the row or after the last save
  int nRok = 0;
  // The card that shows the row, or none: its FKontrola and FAfterUpdate follow the row's own.
  TSYS_ZaznamPohlad* pPohlad = nullptr;
  // What a failed save reports before its cause: a caller that writes a few items
  // of the row names what it stored.
  QString sChybaUlozenia = QStringLiteral("Chyba pri uložení záznamu !");

  // Builds Hlavicka's statements from Popis (nothing when Popis is empty).
  void Vytvor();
  // The table of the row: the text after "FROM " on the statement's last FROM line.
  QString TableName() const;
  // Loads the row of year npRok; false (reported) when it is missing or failed.
  bool FRetrieve(int npRok);
  // Saves the row under its row version; false (reported) when refused or failed.
  bool FUpdate(bool bKontrola);
  // Drops the changes.
  void FCancel();

protected:
  virtual bool FKontrola() { return true; }    // checks before the save; false stops it
  virtual bool FAfterUpdate() { return true; } // in the save's transaction after the row was written

private:
  qint64 ReadTS(bool bLock) const;
};
