#pragma once
#include <QString>
#include <optional>

struct TSLU_PrikazData;
struct TSLU_ZdrojeExportu;

// The text files of a payment order for the home-banking programs of the banks:
// the ABO layout (".kpc"), the fixed-width layouts of the banks 0900 (".txt" with
// the column description hbimpcnf.lst beside it) and 1100 (".pri"), and the
// delimited layouts of the banks 3100 (".txt", fields separated by "|") and 1111
// (UHRADA1.TXT, fields separated by ";").
//
// Every writer first checks every field of the order (accounts, bank codes,
// symbols, amounts, dates, widths) and refuses the whole file with a message naming
// the row and the field before the first byte is written; the texts lose line
// ends, control characters and the layout's separator. The file is written in the
// encoding of zdroje (Windows-1250 in the program), each line ended by CR LF, under
// a temporary name that replaces an older file only when complete. A writer reports
// its own failure through SYS_Error and answers false; after a file written it
// reports the warning that names the file to import.
class TSLU_BankoveSubory {
public:
  enum class TFormat { KPC, HBImport, PRI, TXTPipe, Uhrada };

  // The layout of the payer bank sKodBanky (with the ABO switch bABO of the banks
  // 0900 and 1111); none for a bank no layout serves.
  static std::optional<TFormat> Format(const QString& sKodBanky, bool bABO);
  // The order's file of its payer bank in the folder sCesta, by Format: false after
  // a reported failure ("... banka nie je podporovaná !" for a bank without a layout,
  // "Chyba pri exporte príkazu pre banku ... !" after the writer's own message).
  static bool ExportujBankovySubor(const TSLU_PrikazData& data, const QString& sCesta, bool bABO,
                                   const TSLU_ZdrojeExportu& zdroje);

  static bool ExportKPC(const TSLU_PrikazData& data, const QString& sCesta, const TSLU_ZdrojeExportu& zdroje);
  static bool ExportHBImport(const TSLU_PrikazData& data, const QString& sCesta, const TSLU_ZdrojeExportu& zdroje);
  static bool ExportPRI(const TSLU_PrikazData& data, const QString& sCesta, const TSLU_ZdrojeExportu& zdroje);
  static bool ExportTXTPipe(const TSLU_PrikazData& data, const QString& sCesta, const TSLU_ZdrojeExportu& zdroje);
  static bool ExportUhrada(const TSLU_PrikazData& data, const QString& sCesta, const TSLU_ZdrojeExportu& zdroje);

private:
  static bool Export(TFormat nFormat, const TSLU_PrikazData& data, const QString& sCesta,
                     const TSLU_ZdrojeExportu& zdroje);
};
