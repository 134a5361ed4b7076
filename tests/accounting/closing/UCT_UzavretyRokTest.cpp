#include "ClosingFixture.h"

#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Connection.h"

#include <gtest/gtest.h>

namespace {

const QString sUzavrety = QStringLiteral("Rok %1 je uzavretý, zmena údajov nie je povolená !");

// What a session of the application role must not do to a closed year and may do
// to an open one. %1 is the year, %2 a journal line, %3 a ledger row and %4 a VAT
// record of that year (their register numbers).
struct TZmena {
  const char* sNazov;
  const char* sSql;
};
const TZmena aZmeny[] = {
    {"journal line changed", "UPDATE ksz.dennik SET suma = suma + 1 WHERE cislo_subjektu = %2"},
    {"journal line deleted", "DELETE FROM ksz.dennik WHERE cislo_subjektu = %2"},
    {"journal line added", "WITH z AS (INSERT INTO ksz.subjekty (zlozka, rok, refer) VALUES (23, %1, 'NOVY') "
                           "RETURNING cislo_subjektu) INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, "
                           "suma, datum, mesiac) SELECT cislo_subjektu, 0, 1, 5, '%1-06-30', 6 FROM z"},
    {"ledger row changed", "UPDATE ksz.msuc SET md_poc = md_poc + 1 WHERE cislo_subjektu = %3"},
    {"ledger row deleted", "DELETE FROM ksz.msuc WHERE cislo_subjektu = %3"},
    {"register row changed", "UPDATE ksz.subjekty SET nazov = 'zmenené' WHERE cislo_subjektu = %2"},
    {"register row deleted", "DELETE FROM ksz.subjekty WHERE cislo_subjektu = %4"},
    {"VAT record changed", "UPDATE ksz.suma_dph SET dph = dph + 1 WHERE cislo_subjektu = %4"},
    {"VAT record deleted", "DELETE FROM ksz.suma_dph WHERE cislo_subjektu = %4"},
    {"year reopened", "UPDATE ksz.uzavierky SET uzavrety = 'N', faktury = 'A', krok = '7' WHERE rok = %1"},
    {"closing row deleted", "DELETE FROM ksz.uzavierky WHERE rok = %1"},
};

class UCT_UzavretyRok : public testing::Test, public TClosingFixture {
protected:
  void SetUp() override {
    // A VAT record in each year, and 2026 closed as its closing leaves it.
    s.AsOwner(QStringLiteral(
        "WITH z AS (INSERT INTO ksz.subjekty (zlozka, rok, refer) VALUES (25, 2026, 'D1'), (25, 2027, 'D2') "
        "RETURNING cislo_subjektu, rok) INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, zaklad, dph) "
        "SELECT cislo_subjektu, 0, rok, 100, 23 FROM z;"
        "UPDATE ksz.uzavierky SET uzavrety = 'A', faktury = 'N', krok = '99' WHERE rok = 2026"));
  }
  // The first register number of year nRok in the table.
  QString Cislo(const char* sTabulka, int nRok) {
    return s.owner
        .Value(QStringLiteral("SELECT min(t.cislo_subjektu) FROM ksz.%1 t JOIN ksz.subjekty z USING (cislo_subjektu) "
                              "WHERE z.rok = :rok")
                   .arg(QLatin1String(sTabulka)),
               {{QStringLiteral("rok"), nRok}})
        .toString();
  }
  QString Sql(const TZmena& z, int nRok) {
    // Each statement names only some of the four.
    return QString::fromUtf8(z.sSql)
        .replace(QStringLiteral("%1"), QString::number(nRok))
        .replace(QStringLiteral("%2"), Cislo("dennik", nRok))
        .replace(QStringLiteral("%3"), Cislo("msuc", nRok))
        .replace(QStringLiteral("%4"), Cislo("suma_dph", nRok));
  }
  // Runs the statement on c in a transaction that is rolled back; the refusal's
  // SQLSTATE and text, or empty texts when it passed.
  static std::pair<QString, QString> Skus(TSYS_Connection& c, const QString& sSql) {
    c.Begin();
    std::pair<QString, QString> vysledok;
    try {
      c.Exec(sSql);
    } catch (const EDatabase& e) {
      vysledok = {e.sSqlState, e.Text()};
    }
    c.Rollback();
    return vysledok;
  }
  // Every table the trigger guards, with its rows and a checksum of them.
  QString Obsah() {
    return s.owner
        .Value(QStringLiteral(
            "SELECT concat_ws('|', (SELECT md5(string_agg(t::text, ',' ORDER BY t::text)) FROM ksz.subjekty t), "
            "(SELECT md5(string_agg(t::text, ',' ORDER BY t::text)) FROM ksz.dennik t), "
            "(SELECT md5(string_agg(t::text, ',' ORDER BY t::text)) FROM ksz.msuc t), "
            "(SELECT md5(string_agg(t::text, ',' ORDER BY t::text)) FROM ksz.suma_dph t), "
            "(SELECT md5(string_agg(t::text, ',' ORDER BY t::text)) FROM ksz.uzavierky t))"))
        .toString();
  }
};

// As the application role every change of the closed 2026 is refused with the
// database's own message and the code of a missing right, the same change of the
// open 2027 passes, and the owner may still change 2026.
TEST_F(UCT_UzavretyRok, ClosedYearRefusesTheApplicationRoleOnly) {
  ASSERT_EQ(s.module.SQLConnect.Value(QStringLiteral("SELECT current_user")).toString(), QStringLiteral("app"));
  const QString sPred = Obsah();
  for (const TZmena& z : aZmeny) {
    SCOPED_TRACE(z.sNazov);
    EXPECT_EQ(Skus(s.module.SQLConnect, Sql(z, 2026)), std::make_pair(QStringLiteral("42501"), sUzavrety.arg(2026)));
    EXPECT_EQ(Skus(s.module.SQLConnect, Sql(z, 2027)), std::make_pair(QString(), QString()));
    EXPECT_EQ(Skus(s.owner, Sql(z, 2026)), std::make_pair(QString(), QString()));
  }
  EXPECT_EQ(Obsah(), sPred);
}

// A row does not move out of or into a closed year, nor out of the check by its
// folder's class, and closing a year (setting the flag and what the closing writes
// beside it) is no change that is refused.
TEST_F(UCT_UzavretyRok, RowsDoNotMoveAcrossAndClosingPasses) {
  s.AsOwner(QStringLiteral("INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, "
                           "jednoznacna_referencia) VALUES (10001, 'Bežný účet (EUR)', 22, 'BVBU#####', 'N', 'N', 'A');"
                           "INSERT INTO ksz.subjekty (zlozka, rok, refer) VALUES (10001, 2026, 'BVBU00001')"));
  const struct {
    const char* sNazov;
    QString sSql;
    bool bOdmietnute;
  } aPripady[] = {
      {"register row moved out of 2026",
       QStringLiteral("UPDATE ksz.subjekty SET rok = 2027 WHERE cislo_subjektu = %1").arg(Cislo("dennik", 2026)), true},
      {"register row moved into 2026",
       QStringLiteral("UPDATE ksz.subjekty SET rok = 2026 WHERE cislo_subjektu = %1").arg(Cislo("dennik", 2027)), true},
      {"journal line moved to a line of 2026",
       QStringLiteral("UPDATE ksz.dennik SET cislo_subjektu = %1 WHERE cislo_subjektu = %2")
           .arg(Cislo("suma_dph", 2026), Cislo("dennik", 2027)),
       true},
      {"closing row of 2026 moved", QStringLiteral("UPDATE ksz.uzavierky SET rok = 2030 WHERE rok = 2026"), true},
      // One statement over both years: the closed year's row among the open one's.
      {"VAT records of 2027 and 2026 changed at once",
       QStringLiteral("UPDATE ksz.suma_dph SET dph = dph + 1 WHERE cislo_subjektu IN (%1, %2)")
           .arg(Cislo("suma_dph", 2027), Cislo("suma_dph", 2026)),
       true},
      {"register rows of 2027 and 2026 renamed at once",
       QStringLiteral("UPDATE ksz.subjekty SET nazov = 'zmenené' WHERE cislo_subjektu IN (%1, %2)")
           .arg(Cislo("dennik", 2027), Cislo("dennik", 2026)),
       true},
      {"user's folder of 2026's bank statements given a partner's class",
       QStringLiteral("UPDATE ksz.zlozky SET trieda = 11 WHERE cislo_zlozky = 10001"), true},
      {"user's folder of 2026's bank statements renamed",
       QStringLiteral("UPDATE ksz.zlozky SET nazov = 'Účet' WHERE cislo_zlozky = 10001"), false},
      {"closed 2026 keeps its flag", QStringLiteral("UPDATE ksz.uzavierky SET krok = '99' WHERE rok = 2026"), false},
      {"2027 closed", QStringLiteral("UPDATE ksz.uzavierky SET uzavrety = 'A', faktury = 'N', krok = '99' WHERE rok = 2027"),
       false},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    const auto vysledok = Skus(s.module.SQLConnect, p.sSql);
    if (p.bOdmietnute)
      EXPECT_EQ(vysledok.first, QStringLiteral("42501")) << vysledok.second.toStdString();
    else
      EXPECT_EQ(vysledok, std::make_pair(QString(), QString()));
  }
}

// Of the register rows only the year's books stay as the closing left them: a
// document's always, an advance's, a receivable's or a payable's while the year's
// invoices are locked; the payroll's accounting movements, the wages in the year's
// books, always. The records that live across the years, though made in the
// closed year (a partner, an employee, a payroll contract), are added, changed and
// deleted by the application role as in an open year.
TEST_F(UCT_UzavretyRok, OnlyTheYearsBooksAmongTheRegisterRows) {
  const struct {
    const char* sNazov;
    int nTrieda;
    char cFaktury; // 'N': the year's invoices are locked
    bool bOdmietnute;
  } aPripady[] = {
      {"partner", 11, 'N', false},
      {"employee", 902, 'N', false},
      {"payroll contract", 924, 'N', false},
      {"payroll's accounting movement", 923, 'A', true},
      {"output VAT document", 40, 'A', true},
      {"internal document", 23, 'A', true},
      {"customer invoice, invoices locked", 31, 'N', true},
      {"customer invoice, invoices open", 31, 'A', false},
      {"payable, invoices locked", 32, 'N', true},
      {"advance, invoices locked", 30, 'N', true},
      {"advance, invoices open", 30, 'A', false},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    const QString sZlozka =
        s.owner.Value(QStringLiteral("SELECT min(cislo_zlozky) FROM ksz.zlozky WHERE trieda = %1").arg(p.nTrieda)).toString();
    ASSERT_FALSE(sZlozka.isEmpty());
    s.AsOwner(QStringLiteral("UPDATE ksz.uzavierky SET faktury = '%1' WHERE rok = 2026;"
                             "INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (%2, 2026, 'R1', 'pred')")
                  .arg(QLatin1Char(p.cFaktury))
                  .arg(sZlozka));
    const QString sCislo = s.owner
                               .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = %1 "
                                                     "AND refer = 'R1'")
                                          .arg(sZlozka))
                               .toString();
    const QString aSql[] = {
        QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (%1, 2026, 'R2', 'nový')").arg(sZlozka),
        QStringLiteral("UPDATE ksz.subjekty SET nazov = 'zmenené' WHERE cislo_subjektu = %1").arg(sCislo),
        QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(sCislo),
    };
    for (const QString& sSql : aSql) {
      SCOPED_TRACE(sSql.toStdString());
      EXPECT_EQ(Skus(s.module.SQLConnect, sSql),
                p.bOdmietnute ? std::make_pair(QStringLiteral("42501"), sUzavrety.arg(2026))
                              : std::make_pair(QString(), QString()));
    }
    s.AsOwner(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(sCislo));
  }
}

// The conversion's opening of 2008 runs with the owner's right only while the
// database keeps the koruna: afterwards, or called by the read-only role, it is
// refused and 2008 stays closed.
TEST_F(UCT_UzavretyRok, EuroOpeningOnlyBeforeTheConversion) {
  s.AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2008, 'A', 'N', '99')"));
  const QString sStav = QStringLiteral("SELECT uzavrety || faktury || krok FROM ksz.uzavierky WHERE rok = 2008");
  const QString sCall = QStringLiteral("CALL ksz.uzavierky_pred_eurom()");
  EXPECT_EQ(Skus(s.module.SQLConnect, sCall), std::make_pair(QStringLiteral("42501"), sUzavrety.arg(2008)));
  EXPECT_EQ(Skus(s.module.SQLConnect, Sql(aZmeny[9], 2008)),
            std::make_pair(QStringLiteral("42501"), sUzavrety.arg(2008)));
  TSYS_Connection citanie(QStringLiteral("citanie"));
  s.db.Connect(citanie, QStringLiteral("app_read"));
  s.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = 'SKK' WHERE param_name = 'hlavna_mena'"));
  EXPECT_EQ(Skus(citanie, sCall).first, QStringLiteral("42501"));
  EXPECT_EQ(s.owner.Value(sStav).toString(), QStringLiteral("AN99"));

  s.module.SQLConnect.Exec(sCall);
  EXPECT_EQ(s.owner.Value(sStav).toString(), QStringLiteral("NA7"));
}

// No session of the application role opens the closed 2008 through the stored
// parameters: setting the koruna back for the conversion's opening, and changing,
// adding, deleting or renaming a parameter of the owner's, is refused, so the
// opening stays refused and 2008 closed. The parameters the program's functions
// keep (the VAT switches typed by hand, the last backup, the working year, the
// closing's profit transfer) still save by the program's own routines.
TEST_F(UCT_UzavretyRok, ParametersOpenNoBackDoor) {
  s.AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2008, 'A', 'N', '99')"));
  const QString sStav = QStringLiteral("SELECT uzavrety || faktury || krok FROM ksz.uzavierky WHERE rok = 2008");
  const QString sCall = QStringLiteral("CALL ksz.uzavierky_pred_eurom()");
  const struct {
    const char *sNazov, *sSql, *sParameter;
  } aZadverie[] = {
      {"koruna set back", "UPDATE ksz.global_param SET param_value = 'SKK' WHERE param_name = 'hlavna_mena'", "hlavna_mena"},
      {"main currency deleted", "DELETE FROM ksz.global_param WHERE param_name = 'hlavna_mena'", "hlavna_mena"},
      {"version changed", "UPDATE ksz.global_param SET param_value = '2.64.05' WHERE param_name = 'verzia_klienta'",
       "verzia_klienta"},
      {"parameter added", "INSERT INTO ksz.global_param (param_name, param_value) VALUES ('hlavna_mena2', 'SKK')",
       "hlavna_mena2"},
      {"user parameter renamed", "UPDATE ksz.global_param SET param_name = 'mena', param_value = 'SKK' "
                                 "WHERE param_name = 'dph_rucne'", "mena"},
  };
  for (const auto& z : aZadverie) {
    SCOPED_TRACE(z.sNazov);
    EXPECT_EQ(Skus(s.module.SQLConnect, QString::fromLatin1(z.sSql)),
              std::make_pair(QStringLiteral("42501"),
                             QStringLiteral("Parameter \"%1\" nie je povolené meniť !").arg(QLatin1String(z.sParameter))));
    EXPECT_EQ(Skus(s.module.SQLConnect, sCall), std::make_pair(QStringLiteral("42501"), sUzavrety.arg(2008)));
    EXPECT_EQ(s.owner.Value(sStav).toString(), QStringLiteral("AN99"));
  }
  EXPECT_EQ(Parameter(QStringLiteral("hlavna_mena")), QStringLiteral("EUR"));

  SYS_Global->SetGlobalVar(SYS_Global->sgDPHRucne, QStringLiteral("01000000000"));
  SYS_Global->SetGlobalVar(SYS_Global->sgDatumZalohy, QStringLiteral("16.12.2026 12:00:00"));
  SYS_Global->SetGlobalVar(SYS_Global->sgUctovnyRok, QStringLiteral("2027"));
  SYS_Global->InsertGlobalVar(QStringLiteral("702_MD"), QStringLiteral("1339.88"));
  EXPECT_FALSE(SYS_Error->Failed()) << Spravy().join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(Parameter(QStringLiteral("dph_rucne")), QStringLiteral("01000000000"));
  EXPECT_EQ(Parameter(QStringLiteral("datum_zalohy")), QStringLiteral("16.12.2026 12:00:00"));
  EXPECT_EQ(Parameter(QStringLiteral("uctovny_rok")), QStringLiteral("2027"));
  EXPECT_EQ(Parameter(QStringLiteral("702_MD")), QStringLiteral("1339.88"));
  SYS_Global->DeleteGlobalVar(QStringLiteral("702_MD"));
  EXPECT_FALSE(SYS_Error->Failed()) << Spravy().join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(Parameter(QStringLiteral("702_MD")), QStringLiteral("<none>"));
}

} // namespace
