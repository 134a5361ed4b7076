/*
 * Locks the folder's row, splits its next free code into prefix and number, and supplies the SQL
 * that counts on from there inside one bulk statement.
 */
#include "system/data/records/SYS_CislovanieDavky.h"

#include "system/data/connection/SYS_Connection.h"
#include "system/data/records/SYS_RecordRoutines.h"

TSYS_CislovanieDavky TSYS_CislovanieDavky::Nacitaj(TSYS_Connection& c, int nZlozka, bool bPodlaObdobia,
                                                   const QString& sRok) {
  const QString sMaska = c.Value(QStringLiteral("SELECT coalesce(maska, '') FROM ksz.zlozky "
                                                "WHERE cislo_zlozky = :zlozka FOR UPDATE"),
                                 {{QStringLiteral("zlozka"), nZlozka}})
                             .toString();
  const QString sPrvy = NextRefer(c, nZlozka, sMaska, bPodlaObdobia, sRok);
  qsizetype nCislice = sPrvy.size();
  // Only the trailing digits count: "FA0012" stops at 2, giving prefix "FA", width 4 and first
  // number 12.
  while (nCislice > 0 && sPrvy.at(nCislice - 1).isDigit())
    --nCislice;
  TSYS_CislovanieDavky cislovanie;
  cislovanie.sPredpona = sPrvy.left(nCislice);
  cislovanie.nSirka = int(sPrvy.size() - nCislice);
  // With no trailing digits, or too many for qint64, the flag turns false and KodSql yields ''.
  cislovanie.nPrvy = sPrvy.mid(nCislice).toLongLong(&cislovanie.bCislovat);
  return cislovanie;
}

QString TSYS_CislovanieDavky::KodSql(const QString& sPoradie) {
  // For first code "FA0012", position 2 gives "FA0014".
  return QStringLiteral("CASE WHEN :cislovat THEN :predpona || lpad((:prvy + %1)::text, :sirka, '0') ELSE '' END")
      .arg(sPoradie);
}
