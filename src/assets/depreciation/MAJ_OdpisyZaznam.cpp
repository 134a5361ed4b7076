/*
 * Describes the stored depreciation row to the record framework and saves a whole table of earlier
 * years for one card. UlozRiadky copies the rows out of the data set, sorts them by year and
 * passes them one by one through a single record object. It opens no transaction itself, so a
 * caller who wants all rows or none must hold one around it.
 */
#include "assets/depreciation/MAJ_OdpisyZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <algorithm>

TSYS_ZaznamPopis TMAJ_OdpisyZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.maj_odpisy"));
  p.Odkaz(QStringLiteral("karta"))
      .Popis(QStringLiteral("Karta"))
      .Stlpec(QStringLiteral("rok_vypoctu"))
      .Popis(QStringLiteral("Rok"))
      .Stlpec(QStringLiteral("sadzba"))
      .Popis(QStringLiteral("Sadzba"))
      .Stlpec(QStringLiteral("u_pozn"))
      .Popis(QStringLiteral("Poznámka"));
  const std::pair<const char*, const char*> aSumy[] = {
      {"zaccena", "Zostatková cena na začiatku roka"}, {"odpis", "Daňový odpis"},
      {"koncena", "Zostatková cena na konci roka"},    {"u_zaccena", "Účtovná zostatková cena na začiatku roka"},
      {"u_odpis", "Účtovný odpis"},                    {"u_koncena", "Účtovná zostatková cena na konci roka"}};
  for (const auto& [sStlpec, sPopis] : aSumy)
    p.Stlpec(QString::fromLatin1(sStlpec)).Popis(QString::fromUtf8(sPopis)).Suma();
  return p;
}

TMAJ_OdpisyZaznam::TMAJ_OdpisyZaznam() : TMAJ_OdvodenyZaznam(QStringLiteral("odpisov")) { Popis = PopisTriedy(); }

// The order matters: UlozRiadky sorts by the first entry as the year, and
// TMAJ_NahrOdpisyForm::Nacitaj reads its query's columns by these positions.
const QStringList TMAJ_OdpisyZaznam::aPoliaRoka{
    QStringLiteral("rok_vypoctu"), QStringLiteral("zaccena"),   QStringLiteral("odpis"),
    QStringLiteral("koncena"),     QStringLiteral("sadzba"),    QStringLiteral("u_zaccena"),
    QStringLiteral("u_odpis"),     QStringLiteral("u_koncena"), QStringLiteral("u_pozn")};

bool TMAJ_OdpisyZaznam::UlozRiadky(TSYS_DataSet& t, int nKarta) {
  std::vector<QVariantList> aRiadky;
  for (t.First(); !t.Eof(); t.Next()) {
    QVariantList a;
    for (const QString& s : aPoliaRoka)
      a << t.FieldByName(s).Value();
    aRiadky.push_back(std::move(a));
  }
  // Rows are saved by year however they were typed: 2022, 2020, 2021 go in as 2020, 2021, 2022.
  // Rows of an equal year keep their table order.
  std::stable_sort(aRiadky.begin(), aRiadky.end(),
                   [](const QVariantList& a, const QVariantList& b) { return a[0].toInt() < b[0].toInt(); });
  // One record for every row, numbered as it is saved: no code is proposed, no
  // version read back.
  TMAJ_OdpisyZaznam odpis;
  odpis.bCisloPriUlozeni = true;
  odpis.bBezVerzie = true;
  odpis.Vytvor();
  // The rows' numbers in one trip, so that each row's insert travels with the next
  // statement instead of waiting for its number.
  if (aRiadky.size() >= 2)
    SYS_ConnectionForm->RezervujCisla(int(aRiadky.size()));
  for (const QVariantList& a : aRiadky) {
    // Each pass starts a fresh record, since the same object has just saved the previous row. The
    // card comes from the parameter because the table has no such column.
    bool bUlozeny = odpis.FReset(nTrieda);
    if (bUlozeny) {
      odpis.Pole("karta").SetAsInteger(nKarta);
      for (int i = 0; i < aPoliaRoka.size(); ++i)
        odpis.Hlavicka.FieldByName(aPoliaRoka[i]).SetValue(a[i]);
      bUlozeny = odpis.FUpdate(true);
    }
    // Stops at the first failure; rows saved before it are left to the caller's transaction. An
    // empty table never gets here and returns true.
    if (!bUlozeny) {
      SYS_Error->SetFail(QStringLiteral("Chyba pri uložení odpisov za predchádzajúce roky !"));
      return false;
    }
  }
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TMAJ_OdpisyForm, TMAJ_OdpisyZaznam);
