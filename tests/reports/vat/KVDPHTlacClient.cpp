/*
 * Fills the database of an open 2026 session with register rows and the table rows that belong to
 * them, and turns datasets back into text for comparison. Vykaz joins the steps: Zaznam yields the
 * record number, which Vloz then writes as the key of the header row. Inserts go through s.owner,
 * so the constructor opens the session first.
 */
#include "reports/vat/KVDPHTlacClient.h"

#include "support/SourceDir.h"
#include "support/VlozRiadok.h"
#include "system/core/numbers_dates/Currency.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

QVariant Suma(const char* s) { return CurrVar(Currency(QString::fromLatin1(s))); }

TKVDPHTlacClient::TKVDPHTlacClient() {
  s.OtvorenyRokSModulom();
  SYS_Global->sRok = QStringLiteral("2026");
}

int TKVDPHTlacClient::Zaznam(int nZlozka, const QString& sRefer, int nRok, const QString& sNazov) {
  // RETURNING hands back the number of the new row, so no second query is needed. An empty sNazov
  // falls back to sRefer.
  return s.owner
      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, "
                            "zmenil) VALUES (:zlozka, :rok, :refer, :nazov, localtimestamp, localtimestamp, 0, 0) "
                            "RETURNING cislo_subjektu"),
             {{QStringLiteral("zlozka"), nZlozka},
              {QStringLiteral("rok"), nRok},
              {QStringLiteral("refer"), sRefer},
              {QStringLiteral("nazov"), sNazov.isEmpty() ? sRefer : sNazov}})
      .toInt();
}

void TKVDPHTlacClient::Vloz(const QString& sTabulka, const TPolia& aPolia) {
  TSYS_Params params;
  for (const auto& [sStlpec, v] : aPolia)
    params.Set(sStlpec, v);
  VlozRiadok(s.owner, sTabulka, params);
}

int TKVDPHTlacClient::Vykaz(const QString& sRefer, const TPolia& aHlavicka) {
  const int n = Zaznam(60, sRefer);
  // The key is put in front here, so callers pass only the other header columns.
  Vloz(QStringLiteral("kv_dph_hlavicka"), TPolia{{QStringLiteral("cislo_subjektu"), n}} + aHlavicka);
  return n;
}

void TKVDPHTlacClient::Sablony() {
  QDir().mkpath(home.File(QStringLiteral("reports")));
  const QDir zdroj(SourceDir() + QStringLiteral("/reports"));
  // QFile::copy refuses to overwrite, so a second call for the same home fails at the first
  // template.
  for (const QString& sSubor : zdroj.entryList({QStringLiteral("frx_dph_*kv*.xml")}))
    ASSERT_TRUE(QFile::copy(zdroj.filePath(sSubor), home.File(QStringLiteral("reports/") + sSubor))) << sSubor.toStdString();
}

QStringList TKVDPHTlacClient::Riadky(TSYS_DataSet& ds) {
  QStringList a;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    QStringList aPolia;
    for (int i = 0; i < ds.FieldCount(); ++i)
      aPolia << ds.Field(i).AsString();
    a << aPolia.join(u'|');
  }
  return a;
}
