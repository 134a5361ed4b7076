#pragma once
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_Result.h"

#include <QList>
#include <QString>
#include <optional>

// A folder's records read whole where the folder is small, so that a typed code is
// answered as the server's search answers it, without a trip: whether any record of
// the folder holds the text (the folders offered), the records under the look-up's
// conditions (its year, its filter) holding it, or, with none, the one whose code
// begins most like it. A folder longer than nNajviac (partners, materials) is left to
// the server's search; its read says so by one row more.
class TSYS_CelaZlozka {
public:
  static constexpr int nNajviac = 2000;

  // How a folder's list begins, its conditions following, each " AND ...":
  // TSYS_BaseForm::ZoznamZlozky builds on it, Citanie reads it back.
  static const QString& ZaciatokZoznamu();

  // The read of the records of folder sFrom lists (a FROM and WHERE over the
  // register, alias "subjekty", as TSYS_BaseForm::ZoznamZlozky makes it): all of the
  // folder's, each with its number, code, name and whether the conditions after the
  // folder's own hold for it; at most nNajviac + 1. Nothing where sFrom is not such.
  static std::optional<TSYS_Connection::TRead> Citanie(const QString& sFrom, const TSYS_Params& params);

  explicit TSYS_CelaZlozka(TSYS_Result riadky);
  // The read held every record of the folder.
  bool Cela() const { return riadky.RowCount() <= nNajviac; }
  // Whether any record's code (sStlpec "refer") or name ("nazov") holds sText, letter
  // case aside, as ILIKE '%text%' finds it.
  bool Obsahuje(const QString& sStlpec, const QString& sText) const;
  // The rows under the conditions whose column holds sText.
  QList<int> Zhodne(const QString& sStlpec, const QString& sText) const;
  // The record under the conditions whose column sStlpec begins most like sText: the
  // longest beginning alike, letter case aside, then the first at or after sText in
  // the database's Slovak order, else the last before it; 0 when there is none.
  int Najblizsi(const QString& sStlpec, const QString& sText) const;
  const TSYS_Result& Riadky() const { return riadky; }
  int Cislo(int nRiadok) const { return int(riadky.AsInteger(nRiadok, 0)); }
  // The row of record nCislo, -1 for none.
  int Riadok(int nCislo) const;

private:
  bool Platny(int nRiadok) const { return riadky.AsBoolean(nRiadok, 3); }
  bool Drzi(int nRiadok, int nStlpec, const QString& sText) const;
  TSYS_Result riadky;
};
