#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/SampleModule.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_CopyFields.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_ZaznamPopis.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TPopis = TSYS_ZaznamPopis;

// A record table with a lookup (a foreign key), a NOT NULL number, an amount, a
// date and a state; a table of one row per year; two records of the sample
// partners' folder, the second one the first one's partner.
class ZaznamPopis : public ::testing::Test {
protected:
  ZaznamPopis() {
    SampleModule::Install(t.owner);
    t.AsOwner(QStringLiteral(
        "CREATE TABLE ksz.zd_zaznam (cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE, "
        "partner integer REFERENCES ksz.subjekty, kod varchar(10), mnozstvo integer NOT NULL DEFAULT 0, "
        "suma numeric(19,4), datum date, stav char(1), poznamka varchar(60));"
        "CREATE TABLE ksz.zd_rok (rok integer PRIMARY KEY, nazov varchar(20), mesiac varchar(2), "
        "ts bigint NOT NULL DEFAULT 0);"
        "INSERT INTO ksz.zd_rok (rok, nazov) VALUES (2026, 'Rok 2026')"));
    nDruhy = Novy(QStringLiteral("Z2"), QStringLiteral("Druhý"), 0);
    nPrvy = Novy(QStringLiteral("Z1"), QStringLiteral("Prvý"), nDruhy);
  }
  int Novy(const QString& sRefer, const QString& sNazov, int nPartner) {
    return t.owner
        .Value(QStringLiteral("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) "
                              "VALUES (9001, 2026, :refer, :nazov) RETURNING cislo_subjektu) "
                              "INSERT INTO ksz.zd_zaznam (cislo_subjektu, partner, kod, mnozstvo, suma, datum, stav) "
                              "SELECT cislo_subjektu, NULLIF(:partner, 0), 'K' || :refer, 3, 1234.5, DATE '2026-03-15', "
                              "'R' FROM s RETURNING cislo_subjektu"),
               {{QStringLiteral("refer"), sRefer},
                {QStringLiteral("nazov"), sNazov},
                {QStringLiteral("partner"), nPartner}})
        .toInt();
  }
  // The record nCislo read through popis's statements.
  void Otvor(TSYS_DataSet& ds, const TPopis& popis, int nCislo) {
    popis.Vytvor(ds);
    ds.SetParam(QStringLiteral("cislo_subjektu"), nCislo);
    ds.SetParam(QStringLiteral("rok"), 2026);
    ds.Open();
  }
  static QString Polia(const TSYS_DataSet& ds) {
    QStringList a;
    for (int i = 0; i < ds.FieldCount(); ++i)
      a << ds.Field(i).FieldName();
    return a.join(QLatin1Char(','));
  }
  static QString Hodnoty(const TSYS_DataSet& ds, const QStringList& aPolia) {
    QStringList a;
    for (const QString& s : aPolia)
      a << s + QLatin1Char('=') + ds.FieldByName(s).DisplayText();
    return a.join(QLatin1Char('|'));
  }

  TClientSession t;
  int nPrvy = 0, nDruhy = 0;
};

} // namespace

// The record's statement reads the key, the register's code and name, the own
// columns, each lookup's fields of the joined row, the expressions over the joins;
// a year's row reads its year and its row version.
TEST_F(ZaznamPopis, TheStatementReadsWhatTheDescriptionNames) {
  const struct {
    const char* sNazov;
    std::function<TPopis()> fPopis;
    const char* sPolia;
    const char* sHodnoty;
  } aPripady[] = {
      {"own columns", [] { return TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam")).Stlpce({"kod", "mnozstvo"}); },
       "cislo_subjektu,refer,nazov,kod,mnozstvo", "refer=Z1|nazov=Prvý|kod=KZ1|mnozstvo=3"},
      {"a lookup of the register",
       [] { return TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam")).Stlpec("kod").Odkaz("partner"); },
       "cislo_subjektu,refer,nazov,kod,partner,partner_refer,partner_nazov", "partner_refer=Z2|partner_nazov=Druhý"},
      {"a lookup's own fields",
       [] {
         return TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam"))
             .Odkaz("partner", QStringLiteral("ksz.zd_zaznam"), QStringLiteral("cislo_subjektu"), {"kod", "mnozstvo"});
       },
       "cislo_subjektu,refer,nazov,partner,partner_kod,partner_mnozstvo", "partner_kod=KZ2|partner_mnozstvo=3"},
      {"an expression over a join",
       [] {
         return TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam"))
             .Spojenie(QStringLiteral("  LEFT OUTER JOIN ksz.subjekty p ON p.cislo_subjektu = ksz.zd_zaznam.partner"))
             .Vyraz("partner_text", QStringLiteral("p.refer || '/' || p.nazov"));
       },
       "cislo_subjektu,refer,nazov,partner_text", "partner_text=Z2/Druhý"},
      {"a year's row", [] { return TPopis::Rocny(QStringLiteral("ksz.zd_rok")).Stlpec("nazov"); }, "rok,nazov,ts",
       "rok=2026|nazov=Rok 2026"},
  };
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    TSYS_DataSet ds(&t.module.SQLConnect);
    Otvor(ds, k.fPopis(), nPrvy);
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(Polia(ds), QString::fromUtf8(k.sPolia));
    const QString sHodnoty = QString::fromUtf8(k.sHodnoty);
    QStringList aPolia;
    for (const QString& s : sHodnoty.split(QLatin1Char('|')))
      aPolia << s.section(QLatin1Char('='), 0, 0);
    EXPECT_EQ(Hodnoty(ds, aPolia), sHodnoty);
  }
}

// A year's row is changed through its own statement, keyed by its year; the card
// never inserts one.
TEST_F(ZaznamPopis, AYearsRowIsSavedByItsYear) {
  TSYS_DataSet ds(&t.module.SQLConnect);
  ds.bCachedUpdates = true;
  Otvor(ds, TPopis::Rocny(QStringLiteral("ksz.zd_rok")).Stlpec("nazov"), 0);
  EXPECT_TRUE(ds.InsertSQL.isEmpty());
  ds.Edit();
  ds.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Nový"));
  ds.Post();
  ds.ApplyUpdates();
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT nazov FROM ksz.zd_rok WHERE rok = 2026")).toString(),
            QStringLiteral("Nový"));
}

// A whole number kept in a text column reads as a number, a text of blanks or
// NULL as NULL, and is written back as its digits.
TEST_F(ZaznamPopis, ANumberKeptAsTextReadsAsANumber) {
  const TPopis popis = TPopis::Rocny(QStringLiteral("ksz.zd_rok")).Stlpec("mesiac", TPopis::TPravidlo::CisloAkoText);
  EXPECT_EQ(popis.Vlastnosti(QStringLiteral("mesiac"), &t.module.SQLConnect).nTyp, TFieldType::Integer);
  const struct {
    const char* sUlozene;
    QVariant vPrecitane, vZapisane;
    const char* sZapisane;
  } aPripady[] = {{"' 7'", 7, 11, "11"}, {"''", QVariant(), 0, "0"}, {"'  '", QVariant(), QVariant(), "NULL"},
                  {"NULL", QVariant(), 3, "3"}};
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.sUlozene);
    t.AsOwner(QStringLiteral("UPDATE ksz.zd_rok SET mesiac = %1").arg(QString::fromLatin1(k.sUlozene)));
    TSYS_DataSet ds(&t.module.SQLConnect);
    ds.bCachedUpdates = true;
    Otvor(ds, popis, 0);
    const TSYS_Field& f = ds.FieldByName(QStringLiteral("mesiac"));
    EXPECT_EQ(f.IsNull(), k.vPrecitane.isNull());
    if (!k.vPrecitane.isNull()) {
      EXPECT_EQ(f.AsInteger(), k.vPrecitane.toInt());
    }
    ds.Edit();
    ds.FieldByName(QStringLiteral("mesiac")).SetValue(k.vZapisane);
    ds.Post();
    ds.ApplyUpdates();
    EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT coalesce(mesiac, 'NULL') FROM ksz.zd_rok WHERE rok = 2026")).toString(),
              QString::fromLatin1(k.sZapisane));
  }
}

// A new row takes the described values; the first required field left empty is
// named with its message, in the order the fields were described: a NULL, a text
// of blanks where blanks count as empty, a lookup's 0.
TEST_F(ZaznamPopis, NewRowTakesDefaultsAndTheFirstEmptyRequiredFieldIsNamed) {
  const TPopis popis = TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam"))
                           .Pole("nazov")
                           .Povinny(QStringLiteral("Názov je povinný údaj !"), true)
                           .Stlpec("kod")
                           .Povinny(QStringLiteral("Kód je povinný údaj !"))
                           .Odkaz("partner")
                           .Povinny(QStringLiteral("Partner je povinný údaj !"))
                           .Stlpec("stav")
                           .Predvolena(QStringLiteral("Z"))
                           .Stlpec("mnozstvo")
                           .Predvolena(5)
                           .Stlpec("datum")
                           .Predvolena(QDate(2026, 1, 1));
  TSYS_DataSet ds(&t.module.SQLConnect);
  Otvor(ds, popis, 0);
  ds.Append();
  popis.Predvolene(ds);
  EXPECT_EQ(Hodnoty(ds, {"stav", "mnozstvo", "datum", "kod"}),
            QStringLiteral("stav=Z|mnozstvo=5|datum=01.01.2026|kod="));

  const struct {
    const char* sPole;
    QVariant vHodnota;
    const char* sChyba; // the field named and its message; empty: none
  } aKroky[] = {
      {nullptr, {}, "nazov: Názov je povinný údaj !"},
      {"nazov", QStringLiteral("   "), "nazov: Názov je povinný údaj !"},
      {"nazov", QStringLiteral("N"), "kod: Kód je povinný údaj !"},
      {"kod", QStringLiteral("  "), "partner: Partner je povinný údaj !"},
      {"partner", 0, "partner: Partner je povinný údaj !"},
      {"partner", nDruhy, ""},
  };
  for (const auto& k : aKroky) {
    if (k.sPole)
      ds.FieldByName(QString::fromLatin1(k.sPole)).SetValue(k.vHodnota);
    SCOPED_TRACE(k.sPole ? k.sPole : "new row");
    const std::optional<TPopis::TNevyplneny> chyba = popis.Nevyplneny(ds);
    EXPECT_EQ(chyba ? chyba->sPole + QStringLiteral(": ") + chyba->sSprava : QString(), QString::fromUtf8(k.sChyba));
  }
}

// After each open the fields show as described: labels, formats, the texts of the
// choices (another value by the text for it), and the fields never copied are
// left out of a copy; the dataset's own AfterOpen runs afterwards and may change
// what it wants.
TEST_F(ZaznamPopis, FieldsShowAsDescribedAfterEachOpen) {
  t.AsOwner(QStringLiteral("UPDATE ksz.zd_zaznam SET stav = 'X' WHERE cislo_subjektu = %1").arg(nDruhy));
  const TPopis popis = TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam"))
                           .Stlpec("kod")
                           .Popis(QStringLiteral("Kód"))
                           .Nekopirovat()
                           .Stlpec("suma")
                           .Suma()
                           .Stlpec("datum")
                           .Format(QStringLiteral("dd.mm.yy"))
                           .Stlpec("stav")
                           .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu), QStringLiteral("Iný"))
                           .Stlpec("mnozstvo")
                           .Format(QStringLiteral("0.0"));
  EXPECT_EQ(popis.Nekopirovane(), QStringList{QStringLiteral("kod")});
  TSYS_DataSet ds(&t.module.SQLConnect);
  ds.AfterOpen = [](TSYS_DataSet& d) { d.FieldByName(QStringLiteral("mnozstvo")).DisplayFormat = QStringLiteral("0"); };
  for (int nCislo : {nPrvy, nDruhy}) {
    ds.Close();
    Otvor(ds, popis, nCislo);
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(Hodnoty(ds, {"suma", "datum", "stav", "mnozstvo"}),
              nCislo == nPrvy ? QStringLiteral("suma=1 234,50|datum=15.03.26|stav=Rozúčtovaný|mnozstvo=3")
                              : QStringLiteral("suma=1 234,50|datum=15.03.26|stav=Iný|mnozstvo=3"));
  }
  EXPECT_EQ(ds.FieldByName(QStringLiteral("kod")).DisplayName(), QStringLiteral("Kód"));

  TSYS_DataSet kopia(&t.module.SQLConnect);
  Otvor(kopia, popis, 0);
  kopia.Append();
  CopyFields(ds, kopia, {QStringLiteral("cislo_subjektu"), QStringLiteral("refer")});
  EXPECT_EQ(Hodnoty(kopia, {"kod", "nazov", "stav"}), QStringLiteral("kod=|nazov=Druhý|stav=Iný"));
}

// What is not declared of a field comes from the catalogue: its type and the
// length of a text, also of a lookup's field; without a connection only the
// declaration is known.
TEST_F(ZaznamPopis, TypeAndLengthComeFromTheCatalogueUnlessDeclared) {
  const TPopis popis = TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam"))
                           .Stlpce({"kod", "suma", "datum", "stav"})
                           .Stlpec("poznamka")
                           .Typ(TFieldType::String, 20)
                           .Odkaz("partner");
  const struct {
    const char* sPole;
    TFieldType nTyp;
    int nDlzka;
  } aPolia[] = {{"kod", TFieldType::String, 10},       {"suma", TFieldType::Currency, 0},
                {"datum", TFieldType::Date, 0},        {"stav", TFieldType::String, 1},
                {"poznamka", TFieldType::String, 20},
                {"partner", TFieldType::Integer, 0},   {"partner_refer", TFieldType::String, 30}};
  for (const auto& p : aPolia) {
    SCOPED_TRACE(p.sPole);
    const TPopis::TPole pole = popis.Vlastnosti(QString::fromLatin1(p.sPole), &t.module.SQLConnect);
    EXPECT_EQ(pole.nTyp, p.nTyp);
    EXPECT_EQ(pole.nDlzka, p.nDlzka);
  }
  EXPECT_EQ(popis.Vlastnosti(QStringLiteral("kod")).nTyp, TFieldType::Unknown);
  EXPECT_EQ(popis.Vlastnosti(QStringLiteral("poznamka")).nDlzka, 20);
}

// A lookup carries the conditions of its pick with their bound values; other
// lookups have none.
TEST_F(ZaznamPopis, ALookupCarriesTheConditionsOfItsPick) {
  const TPopis popis = TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam"))
                           .Odkaz("partner")
                           .Filter(QStringLiteral(" AND (subjekty.zlozka = :partner_zlozka)"),
                                   {{QStringLiteral("partner_zlozka"), 9001}})
                           .Filter(QStringLiteral(" AND (subjekty.refer <> '')"))
                           .Odkaz("kod_partnera");
  const QList<TPopis::TFilter> aFiltre = popis.Filtre(QStringLiteral("PARTNER"));
  ASSERT_EQ(aFiltre.size(), 2);
  EXPECT_EQ(aFiltre[0].sFilter, QStringLiteral(" AND (subjekty.zlozka = :partner_zlozka)"));
  EXPECT_EQ(aFiltre[0].params.Value(QStringLiteral("partner_zlozka")), QVariant(9001));
  EXPECT_EQ(aFiltre[1].params.Count(), 0);
  EXPECT_TRUE(popis.Filtre(QStringLiteral("kod_partnera")).isEmpty());
}

// A condition may be given to a lookup named again after others, and take values
// from the record's fields when the pick runs; a field that is no lookup takes none.
TEST_F(ZaznamPopis, AConditionGoesToTheLookupNamedAndNamesTheFieldsItReads) {
  TPopis popis = TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam")).Odkaz("partner").Odkaz("kod_partnera");
  popis.Pole(QStringLiteral("partner"))
      .Filter(QStringLiteral(" AND (subjekty.refer >= :kod)"), {{QStringLiteral("zlozka"), 9001}}, {QStringLiteral("kod")});
  const QList<TPopis::TFilter> aFiltre = popis.Filtre(QStringLiteral("partner"));
  ASSERT_EQ(aFiltre.size(), 1);
  EXPECT_EQ(aFiltre[0].aPolia, QStringList{QStringLiteral("kod")});
  EXPECT_EQ(aFiltre[0].params.Value(QStringLiteral("zlozka")), QVariant(9001));
  EXPECT_TRUE(popis.Filtre(QStringLiteral("kod_partnera")).isEmpty());
  try {
    popis.Pole(QStringLiteral("partner_refer")).Filter(QStringLiteral(" AND 1 = 1"));
    ADD_FAILURE() << "a lookup's code took a condition";
  } catch (const EKolmar& e) {
    EXPECT_EQ(e.Text(), QStringLiteral("Pole partner_refer tabuľky ksz.zd_zaznam nie je odkaz, nemôže mať filter !"));
  }
}

// Code reads a record's rows as the description reads them: the header's row with
// its lookups, a record's lines in the order of their numbers, nothing for a record
// without rows.
TEST_F(ZaznamPopis, ARecordsRowsAreReadAsDescribed) {
  t.AsOwner(QStringLiteral(
      "CREATE TABLE ksz.zd_riadky (cislo_objektu serial PRIMARY KEY, cislo_subjektu integer NOT NULL, "
      "riadok integer NOT NULL, text_r varchar(20));"
      "INSERT INTO ksz.zd_riadky (cislo_subjektu, riadok, text_r) VALUES (%1, 2, 'druhý'), (%1, 1, 'prvý'), "
      "(%2, 1, 'iný')").arg(QString::number(nPrvy), QString::number(nDruhy)));
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const TSYS_Result h = TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam")).Stlpec("kod").Odkaz("partner").Nacitaj(c, nPrvy);
  ASSERT_EQ(h.RowCount(), 1);
  EXPECT_EQ(h.AsString(0, h.Column(QStringLiteral("refer"))), QStringLiteral("Z1"));
  EXPECT_EQ(h.AsString(0, h.Column(QStringLiteral("kod"))), QStringLiteral("KZ1"));
  EXPECT_EQ(h.AsString(0, h.Column(QStringLiteral("partner_refer"))), QStringLiteral("Z2"));
  EXPECT_EQ(TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam")).Nacitaj(c, nPrvy + nDruhy).RowCount(), 0);

  const TSYS_Result r = TPopis::Riadky(QStringLiteral("ksz.zd_riadky")).Stlpec("text_r").Nacitaj(c, nPrvy);
  QStringList aRiadky;
  for (int i = 0; i < r.RowCount(); ++i)
    aRiadky << r.AsString(i, r.Column(QStringLiteral("riadok"))) + QLatin1Char('=') +
                   r.AsString(i, r.Column(QStringLiteral("text_r")));
  EXPECT_EQ(aRiadky, (QStringList{QStringLiteral("1=prvý"), QStringLiteral("2=druhý")}));
}

// A description that names what the table, the lookup's table or the description
// does not have is refused with a message naming both.
TEST_F(ZaznamPopis, WhatIsNotThereIsRefusedByName) {
  const struct {
    std::function<void()> fPopis;
    const char* sSprava;
  } aPripady[] = {
      {[] {
         TSYS_DataSet ds(&SYS_ConnectionForm->SQLConnect);
         TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam")).Stlpec("kody").Vytvor(ds);
       },
       "Stĺpec kody neexistuje v tabuľke ksz.zd_zaznam !"},
      {[] {
         TSYS_DataSet ds(&SYS_ConnectionForm->SQLConnect);
         TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam"))
             .Odkaz("partner", QStringLiteral("ksz.subjekty"), QStringLiteral("cislo_subjektu"), {"meno"})
             .Vytvor(ds);
       },
       "Stĺpec meno neexistuje v tabuľke ksz.subjekty !"},
      {[] {
         TSYS_DataSet ds(&SYS_ConnectionForm->SQLConnect);
         TPopis::Rocny(QStringLiteral("ksz.zd_zaznam")).Vytvor(ds);
       },
       "Stĺpec rok neexistuje v tabuľke ksz.zd_zaznam !"},
      {[] { TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam")).Stlpec("kod").Zoznam("suma"); },
       "Pole suma nie je popísané v tabuľke ksz.zd_zaznam !"},
      {[] { TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam")).Pole("partner_refer"); },
       "Pole partner_refer nie je popísané v tabuľke ksz.zd_zaznam !"},
      {[] { TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam")).Stlpec("kod").Filter(QStringLiteral(" AND 1 = 1")); },
       "Pole kod tabuľky ksz.zd_zaznam nie je odkaz, nemôže mať filter !"},
      {[] { TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam")).Popis(QStringLiteral("Kód")); },
       "Popis tabuľky ksz.zd_zaznam nemá pole, ku ktorému by patril údaj !"},
      {[] { TPopis::Hlavicka(QStringLiteral("ksz.zd_zaznam")).Stlpec("kod").Skryty(); },
       "Popis tabuľky ksz.zd_zaznam: Skryty patrí k stĺpcu prehľadu !"},
      {[] { TPopis::Riadky(QStringLiteral("ksz.zd_zaznam")).CitanieZoznamu(); },
       "Prehľad tabuľky ksz.zd_zaznam sa dá zostaviť len z hlavičky záznamu !"},
  };
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.sSprava);
    try {
      k.fPopis();
      ADD_FAILURE() << "accepted";
    } catch (const EKolmar& e) {
      EXPECT_EQ(e.Text(), QString::fromUtf8(k.sSprava));
    }
  }
}
