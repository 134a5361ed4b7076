#include "assets/depreciation/MAJ_NahrOdpisyForm.h"
#include "assets/depreciation/MAJ_OdpisyZaznam.h"
#include "assets/MajetokKlient.h"

#include "support/JednoducheUctovnictvo.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using TOdchod = TKlavesnica::TOdchod;

QString S(const char* s) { return QString::fromUtf8(s); }

// A card included on 1 April 2019 at 12 000.00, entered in working year 2025.
struct TNahravanie : TMajetokKlient {
  TNahravanie() {
    nKarta = Karta(S("K1"), 2025, {{S("datum_zar"), S("DATE '2019-04-01'")}, {S("d_vst_cena"), S("12000")}});
  }
  void Riadok(int nRok, const char* sOdpis) {
    s.owner.Exec(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (507, 2025, :r, :r)"),
                 {{S("r"), QString::number(nRok)}});
    s.owner.Exec(S("INSERT INTO ksz.maj_odpisy (cislo_subjektu, karta, rok_vypoctu, zaccena, odpis, koncena) "
                   "SELECT max(cislo_subjektu), :k, :rok, 12000, :o::numeric, 12000 - :o::numeric "
                   "FROM ksz.subjekty WHERE zlozka = 507"),
                 {{S("k"), nKarta}, {S("rok"), nRok}, {S("o"), QString::fromLatin1(sOdpis)}});
  }
  // "year|start|depreciation|end|rate|accounting start" of the card's rows.
  QString Odpisy() {
    return Text(S("SELECT string_agg(concat_ws('|', rok_vypoctu, zaccena::numeric(19,2), odpis::numeric(19,2), "
                  "koncena::numeric(19,2), coalesce(sadzba, 0)::numeric(19,2), u_zaccena::numeric(19,2)), ';' "
                  "ORDER BY rok_vypoctu) FROM ksz.maj_odpisy WHERE karta = :k"),
                nKarta);
  }
  QString Spravy() const {
    QStringList a;
    for (const auto& m : s.prompter.aMessages)
      a << m.sText;
    return a.join(S(" | "));
  }
  int nKarta = 0;
};

void Uloz(QWidget* p) { TKlavesnica::Skratka(p, Qt::Key_U, Qt::ControlModifier); }

} // namespace

// The clerk types the years before the card came in: the first row is offered for
// the first year at the card's price and its end price follows the depreciation; a
// year of the working year, before the first year or none is refused with its
// message and the row stays open to be corrected. The rows are then written as the
// card's depreciation rows.
TEST(MAJ_NahrOdpisyForm, TakesRowsOfTheYearsBeforeTheWorkingYear) {
  const QString sVysledok = TKlavesnica::RovnakoTabAjEnter([](TOdchod o, QString& sVysledok) {
    TNahravanie t;
    TMAJ_NahrOdpisyForm f;
    ASSERT_TRUE(f.Nacitaj(2019, 2025, t.nKarta, Currency(QStringLiteral("12000")))) << t.Spravy().toStdString();
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    EXPECT_EQ(f.tblOdpisy.State(), TDataSetState::Insert);
    EXPECT_EQ(f.DBRok_vypoctu->text(), S("2019"));
    EXPECT_EQ(f.DBZaccena->text(), S("12 000,00"));
    TKlavesnica::Napis(f.DBOdpis, S("2000"), o);
    EXPECT_EQ(f.DBKoncena->text(), S("10 000,00"));
    TKlavesnica::Napis(f.DBSadzba, S("6"), o);
    Uloz(&f);
    ASSERT_EQ(f.tblOdpisy.State(), TDataSetState::Browse) << t.Spravy().toStdString();

    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(f.DBZaccena->text(), S("12 000,00"));
    const std::pair<const char*, const char*> aZle[] = {
        {"2025", "Rok musí byť menší ako 2025 !"},
        {"2018", "Rok musí byť väčší alebo rovnaký ako 2019 !"},
        {"", "Rok je povinný údaj !"},
    };
    for (const auto& [sRok, sSprava] : aZle) {
      t.s.prompter.aMessages.clear();
      TKlavesnica::Napis(f.DBRok_vypoctu, S(sRok), o);
      Uloz(&f);
      EXPECT_EQ(t.Spravy(), S(sSprava)) << sRok;
      EXPECT_EQ(f.tblOdpisy.State(), TDataSetState::Insert) << sRok;
    }
    TKlavesnica::Napis(f.DBRok_vypoctu, S("2020"), o);
    TKlavesnica::Napis(f.DBZaccena, S("10000"), o);
    TKlavesnica::Napis(f.DBOdpis, S("2000"), o);
    EXPECT_EQ(f.DBKoncena->text(), S("8 000,00"));
    Uloz(&f);
    ASSERT_EQ(f.tblOdpisy.State(), TDataSetState::Browse) << t.Spravy().toStdString();
    if (o == TOdchod::Tab) {
      EXPECT_TRUE(f.grab().save(QDir::temp().filePath(S("kolmarx-nahravanie-odpisov.png"))));
    }
    f.close();
    EXPECT_EQ(t.Odpisy(), QString());
    ASSERT_TRUE(TMAJ_OdpisyZaznam::UlozRiadky(f.tblOdpisy, t.nKarta)) << t.Spravy().toStdString();
    sVysledok = t.Odpisy();
  });
  EXPECT_EQ(sVysledok, S("2019|12000.00|2000.00|10000.00|6.00|12000.00;2020|10000.00|2000.00|8000.00|0.00|12000.00"));
}

// The window offers the card's stored rows of its years alone, from the first; in
// single-entry books the accounting depreciation is not typed.
TEST(MAJ_NahrOdpisyForm, OffersTheStoredRowsOfItsYears) {
  for (const bool bJU : {false, true}) {
    SCOPED_TRACE(bJU);
    TNahravanie t;
    std::optional<TJednoducheUctovnictvo> ju;
    if (bJU)
      ju.emplace();
    for (const auto& [nRok, sOdpis] : {std::pair{2018, "1"}, {2020, "2000"}, {2019, "1500"}, {2025, "3"}})
      t.Riadok(nRok, sOdpis);
    TMAJ_NahrOdpisyForm f;
    ASSERT_TRUE(f.Nacitaj(2019, 2025, t.nKarta, Currency(QStringLiteral("12000"))));
    EXPECT_EQ(f.tblOdpisy.RecordCount(), 2);
    EXPECT_EQ(f.tblOdpisy.State(), TDataSetState::Browse);
    EXPECT_EQ(f.tblOdpisy.FieldByName("ROK_VYPOCTU").AsInteger(), 2019);
    EXPECT_EQ(f.tblOdpisy.FieldByName("ODPIS").AsCurrency(), Currency(QStringLiteral("1500")));
    EXPECT_EQ(f.DBU_Odpis->isEnabled(), !bJU);
    EXPECT_TRUE(f.DBOdpis->isEnabled());
  }
}
