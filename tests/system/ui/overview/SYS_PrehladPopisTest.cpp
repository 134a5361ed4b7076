#include "OperationsFixture.h"

#include "support/QStringPrint.h"
#include "support/SampleModule.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/data/navigation/SYS_ListSql.h"
#include "system/data/records/SYS_ZaznamPopis.h"
#include "system/ui/overview/SYS_Grid.h"

#include <gtest/gtest.h>

namespace {

// The sample partners' list of the sample module, built from the description of
// the partner instead of its own statement and columns.
class TPopisPartnerPrehlad : public TSYS_PrehladGridForm {
public:
  TPopisPartnerPrehlad() {
    Vytvor(TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.smp_partner"))
               .Stlpce({QStringLiteral("ico"), QStringLiteral("obec"), QStringLiteral("kredit"),
                        QStringLiteral("stav")})
               .Zoznam(QStringLiteral("refer"), QStringLiteral("Referencia"), 90)
               .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 200)
               .Zoznam(QStringLiteral("obec"), QStringLiteral("Obec"), 140)
               .Zoznam(QStringLiteral("kredit"), QStringLiteral("Kredit"), 100)
               .Zoznam(QStringLiteral("stav"), QStringLiteral("Stav"), 50)
               .Zoznam(QStringLiteral("cislo_subjektu"), QStringLiteral("Číslo"), 70));
  }
};

// Documents of the sample folder naming a partner: the partner's code and name
// by the lookup, its town by an expression over a join of the overview's own, two
// amounts (the price in the overview's own format), the state by its text, and
// whether it has a partner by the overview's own reading of the column.
class TPopisDokladPrehlad : public TSYS_PrehladGridForm {
public:
  TPopisDokladPrehlad() {
    Vytvor(TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.pp_doklad"))
               .Odkaz(QStringLiteral("partner"))
               .Stlpec(QStringLiteral("suma"))
               .Suma()
               .Stlpec(QStringLiteral("cena"))
               .Suma()
               .Stlpec(QStringLiteral("stav"))
               .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu))
               .Pole(QStringLiteral("refer"))
               .Popis(QStringLiteral("Doklad"))
               .Spojenie(QStringLiteral("  LEFT OUTER JOIN ksz.smp_partner p ON p.cislo_subjektu = "
                                        "ksz.pp_doklad.partner"))
               .Vyraz(QStringLiteral("obec"), QStringLiteral("p.obec"))
               .Zoznam(QStringLiteral("refer"), QString(), 80)
               .Zoznam(QStringLiteral("partner_refer"), QStringLiteral("Partner"), 70)
               .Tucny()
               .Zoznam(QStringLiteral("obec"), QStringLiteral("Obec"))
               .Zoznam(QStringLiteral("suma"), QStringLiteral("Suma"), 90)
               .Zoznam(QStringLiteral("cena"), QStringLiteral("Cena"), 90)
               .Format(QStringLiteral("0.0"))
               .Zoznam(QStringLiteral("stav"), QStringLiteral("Stav"), 90)
               .Zoznam(QStringLiteral("partner"), QStringLiteral("S partnerom"), 60)
               .CitajAko(QStringLiteral("CASE WHEN ksz.pp_doklad.partner IS NULL THEN 'Nie' ELSE 'Ano' END"))
               .Zoznam(QStringLiteral("cislo_subjektu"))
               .Skryty());
  }
};

// Each column as "field|caption|width", with "|skrytý" and "|tučný" when so.
QStringList Stlpce(const TSYS_Grid& g) {
  QStringList a;
  for (int i = 0; i < g.Model().ColumnCount(); ++i) {
    const TSYS_GridColumn& c = g.Model().Column(i);
    a << QStringLiteral("%1|%2|%3").arg(c.sField, c.sCaption).arg(c.nWidth) +
             (c.bVisible ? QString() : QStringLiteral("|skrytý")) + (c.bBold ? QStringLiteral("|tučný") : QString());
  }
  return a;
}

// Every row as the grid's columns show it.
QStringList Riadky(const TSYS_PrehladGridForm& p) {
  QStringList a;
  const TSYS_DataSet& ds = p.Hlavicka;
  for (int r = 0; r < ds.RecordCount(); ++r) {
    QStringList aBunky;
    for (int i = 0; i < p.DevGrid->Model().ColumnCount(); ++i)
      aBunky << ds.RowText(r, ds.FieldByName(p.DevGrid->Model().Column(i).sField).Index());
    a << aBunky.join(QLatin1Char('|'));
  }
  return a;
}

void Otvor(TSYS_PrehladGridForm& p, const QString& sFilter = QString()) {
  p.nTriedaG = SampleModule::nTrieda;
  p.nZlozkaG = SampleModule::nZlozka;
  ASSERT_TRUE(p.FRetrieve(sFilter, false));
}

} // namespace

// Built from the description, the list follows the list rules and shows the
// rows of its folder in the columns the hand-written list of the same record has.
TEST(SYS_PrehladPopis, ListsTheRowsAndColumnsOfTheHandWrittenList) {
  TOperations t;
  for (const char* s : {"P3", "P1", "P2"})
    t.AddPartner(TOperations::nPartneri, QString::fromLatin1(s), QStringLiteral("Obec ") + QLatin1String(s));
  t.AddPartner(TOperations::nHistoria + 9000, QStringLiteral("X1")); // another folder
  TSMP_PartnerPrehlad rucny;
  TPopisPartnerPrehlad popis;
  EXPECT_EQ(CheckListSqlRules(popis.Hlavicka.SQL), QStringList());
  Otvor(rucny);
  Otvor(popis);
  EXPECT_EQ(Stlpce(*popis.DevGrid), Stlpce(*rucny.DevGrid));
  EXPECT_EQ(Riadky(popis), Riadky(rucny));
  EXPECT_EQ(popis.Hlavicka.RecordCount(), 3);
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
}

// The list reads what its columns name: a lookup's field joins its row, an
// expression its overview's join; the fields show as described (the column's own
// format first), the caption is the field's label unless given, and the class's
// conditions name the table's columns by the table's name.
TEST(SYS_PrehladPopis, ColumnsShowLookupsExpressionsAndFormats) {
  TOperations t;
  const int nPartner = t.AddPartner(TOperations::nPartneri, QStringLiteral("P1"), QStringLiteral("Trnava"));
  t.AsOwner(QStringLiteral(
      "CREATE TABLE ksz.pp_doklad (cislo_subjektu integer PRIMARY KEY, partner integer, suma numeric(19,4), "
      "cena numeric(19,4), stav char(1));"
      "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (9001, 2026, 'D1', 'Doklad 1'), "
      "(9001, 2026, 'D2', 'Doklad 2') RETURNING cislo_subjektu, refer) "
      "INSERT INTO ksz.pp_doklad SELECT cislo_subjektu, CASE WHEN refer = 'D1' THEN %1 END, 1234.5, 2.25, "
      "CASE WHEN refer = 'D1' THEN 'R' ELSE 'Z' END FROM s")
                .arg(nPartner));
  TPopisDokladPrehlad p;
  EXPECT_EQ(CheckListSqlRules(p.Hlavicka.SQL), QStringList());
  Otvor(p);
  EXPECT_EQ(Stlpce(*p.DevGrid), (QStringList{"refer|Doklad|80", "partner_refer|Partner|70|tučný", "obec|Obec|100",
                                             "suma|Suma|90", "cena|Cena|90", "stav|Stav|90",
                                             "partner|S partnerom|60", "cislo_subjektu|cislo_subjektu|100|skrytý"}));
  const QStringList aRiadky = Riadky(p);
  ASSERT_EQ(aRiadky.size(), 2);
  EXPECT_EQ(aRiadky[0].section(QLatin1Char('|'), 0, 6), QStringLiteral("D1|P1|Trnava|1 234,50|2,3|Rozúčtovaný|Ano"));
  EXPECT_EQ(aRiadky[1].section(QLatin1Char('|'), 0, 6), QStringLiteral("D2|||1 234,50|2,3|Zapísaný|Nie"));
  EXPECT_EQ(p.Hlavicka.FindField(QStringLiteral("partner_nazov")), nullptr) << "no column names it";

  Otvor(p, QStringLiteral(" AND (ksz.pp_doklad.partner = %1)").arg(nPartner));
  EXPECT_EQ(p.Hlavicka.RecordCount(), 1);
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
}

// Record operations, reports and functions find the marked records by the list's
// column of the record number: a list whose description does not show it gets it
// hidden after its own columns, a list that shows it keeps that one column.
TEST(SYS_PrehladPopis, EveryListMarksItsRecordsByTheirNumber) {
  TOperations t;
  const int nP1 = t.AddPartner(TOperations::nPartneri, QStringLiteral("P1"));
  const int nP2 = t.AddPartner(TOperations::nPartneri, QStringLiteral("P2"));
  const auto popis = [] {
    return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.smp_partner"))
        .Stlpce({QStringLiteral("obec")})
        .Zoznam(QStringLiteral("refer"), QStringLiteral("Referencia"), 90);
  };
  const struct {
    TSYS_ZaznamPopis popis;
    QStringList aStlpce;
  } aPripady[] = {
      {popis().Zoznam(QStringLiteral("obec"), QStringLiteral("Obec"), 140),
       {"refer|Referencia|90", "obec|Obec|140", "cislo_subjektu|cislo_subjektu|100|skrytý"}},
      {popis().Zoznam(QStringLiteral("cislo_subjektu"), QStringLiteral("Číslo"), 70).Zoznam(QStringLiteral("obec")),
       {"refer|Referencia|90", "cislo_subjektu|Číslo|70", "obec|obec|100"}},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.aStlpce.join(QLatin1Char(' ')).toStdString());
    const std::unique_ptr<TSYS_PrehladGridForm> p = TSYS_PrehladGridForm::Zoznam(c.popis);
    Otvor(*p);
    EXPECT_EQ(Stlpce(*p->DevGrid), c.aStlpce);
    p->DevGrid->SelectAll();
    EXPECT_EQ(p->DevGrid->MarkedRecords(), (QList<int>{nP1, nP2}));
  }
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
}
