#pragma once
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_Result.h"

#include <QList>
#include <QString>

// A folder's records under a look-up's conditions, read whole where the folder is
// small, so that a typed code is answered as the server's search answers it without
// a trip: the records holding the text, or, with none, the record whose code begins
// most like it. A folder longer than nNajviac (partners, materials) is read by the
// server's search as before; its read says so by one row more.
class TSYS_CelaZlozka {
public:
  static constexpr int nNajviac = 2000;

  // The read of the records of sFrom (a FROM and WHERE over the register, alias
  // "subjekty", as TSYS_BaseForm::ZoznamZlozky makes it): number, code and name, at
  // most nNajviac + 1 of them.
  static TSYS_Connection::TRead Citanie(const QString& sFrom, const TSYS_Params& params);

  explicit TSYS_CelaZlozka(TSYS_Result riadky);
  // The read held every record of the folder under the conditions.
  bool Cela() const { return riadky.RowCount() <= nNajviac; }
  // The rows whose code (sStlpec "refer") or name ("nazov") holds sText, letter case
  // aside, as ILIKE '%text%' finds them.
  QList<int> Zhodne(const QString& sStlpec, const QString& sText) const;
  // The record whose column sStlpec begins most like sText: the longest beginning
  // alike, letter case aside, then the first at or after sText in the database's
  // Slovak order, else the last before it; 0 when there is none.
  int Najblizsi(const QString& sStlpec, const QString& sText) const;
  const TSYS_Result& Riadky() const { return riadky; }
  int Cislo(int nRiadok) const { return int(riadky.AsInteger(nRiadok, 0)); }
  // The row of record nCislo, -1 for none.
  int Riadok(int nCislo) const;

private:
  TSYS_Result riadky;
};
