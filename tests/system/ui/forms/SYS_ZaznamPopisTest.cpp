#include "support/ClientSession.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int nTrieda = 9101, nZlozka = 9101, nZlaTrieda = 9102;

// A table with a column of each rule: a lookup with a foreign key (0 is no row), a
// NOT NULL number (empty is 0), a plain number, and a text declared empty-is-NULL.
const char* const sTabulka =
    "CREATE TABLE ksz.zp_zaznam (cislo_subjektu integer PRIMARY KEY REFERENCES ksz.subjekty ON DELETE CASCADE, "
    "partner integer REFERENCES ksz.subjekty, mnozstvo integer NOT NULL DEFAULT 0, vlastne integer, "
    "kod varchar(10), poznamka varchar(60));"
    "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_form, tabulka_hlavicka, podla_obdobia) "
    "VALUES (9101, 'Popísané', 'S', 'TZP_Form', 'ksz.zp_zaznam', 'N'), "
    "(9102, 'Zle popísané', 'S', 'TZP_ZlyForm', 'ksz.zp_zaznam', 'N');"
    "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
    "VALUES (9101, 'Popísané', 9101, 'Z####', 'A', 'N', 'A');";

// A record form of ksz.zp_zaznam described by fPopis.
class TZP_PopisForm : public TSYS_SubjektForm {
public:
  explicit TZP_PopisForm(const std::function<void(TSYS_ZaznamPopis&)>& fPopis) {
    fPopis(Zaznam(QStringLiteral("ksz.zp_zaznam")));
    FormCreate();
  }
};

class TZP_Form : public TZP_PopisForm {
public:
  TZP_Form()
      : TZP_PopisForm([](TSYS_ZaznamPopis& p) {
          p.Stlpce({QStringLiteral("mnozstvo"), QStringLiteral("vlastne"), QStringLiteral("poznamka")})
              .Stlpec(QStringLiteral("kod"), TSYS_ZaznamPopis::TPravidlo::Null)
              .Odkaz(QStringLiteral("partner"));
        }) {}
};
KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TZP_Form);

class TZP_ZlyForm : public TZP_PopisForm {
public:
  TZP_ZlyForm() : TZP_PopisForm([](TSYS_ZaznamPopis& p) { p.Stlpce({QStringLiteral("mnozstvo"), QStringLiteral("mnozstva")}); }) {}
};
KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TZP_ZlyForm);

class SYS_ZaznamPopis : public ::testing::Test {
protected:
  SYS_ZaznamPopis() { t.AsOwner(QString::fromUtf8(sTabulka)); }
  QString Ulozene(int nCislo) {
    return t.owner
        .Value(QStringLiteral("SELECT concat_ws('|', coalesce(partner::text, 'NULL'), mnozstvo, "
                              "coalesce(vlastne::text, 'NULL'), coalesce(kod, 'NULL'), poznamka) "
                              "FROM ksz.zp_zaznam WHERE cislo_subjektu = :c"),
               {{QStringLiteral("c"), nCislo}})
        .toString();
  }
  TClientSession t;
};

} // namespace

// What an empty value becomes follows from the catalogue (the lookup's foreign key,
// the NOT NULL number) or from the column's own rule; values are bound, never
// spliced into the statement. A lookup reads its row's code and name along.
TEST_F(SYS_ZaznamPopis, ColumnsStoreEmptyValuesByTheirRuleAndBindEveryValue) {
  const QString sZly = QStringLiteral("x'); DELETE FROM ksz.zp_zaznam; --");
  const int nPrvy = t.NovyZaznam(nTrieda, nZlozka,
                                 {{QStringLiteral("refer"), QStringLiteral("Z1")}, {QStringLiteral("nazov"), QStringLiteral("Prvý")},
                                  {QStringLiteral("partner"), 0}, {QStringLiteral("vlastne"), 0},
                                  {QStringLiteral("kod"), QString()}, {QStringLiteral("poznamka"), sZly}});
  ASSERT_GT(nPrvy, 0) << t.Messages().toStdString();
  EXPECT_EQ(Ulozene(nPrvy), QStringLiteral("NULL|0|0|NULL|") + sZly);

  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(nTrieda, p));
  ASSERT_TRUE(p->FRetrieve(nPrvy));
  p->Hlavicka.Edit();
  p->Hlavicka.FieldByName(QStringLiteral("partner")).SetAsInteger(nPrvy);
  p->Hlavicka.FieldByName(QStringLiteral("mnozstvo")).SetAsInteger(7);
  p->Hlavicka.FieldByName(QStringLiteral("vlastne")).Clear();
  p->Hlavicka.FieldByName(QStringLiteral("kod")).SetAsString(QStringLiteral("K"));
  ASSERT_TRUE(p->FUpdate(true)) << t.Messages().toStdString();
  EXPECT_EQ(Ulozene(nPrvy), QStringLiteral("%1|7|NULL|K|").arg(nPrvy) + sZly);
  ASSERT_TRUE(p->FRetrieve(nPrvy));
  EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("partner_refer")).AsString(), QStringLiteral("Z1"));
  EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("partner_nazov")).AsString(), QStringLiteral("Prvý"));

  p->Hlavicka.Edit();
  p->Hlavicka.FieldByName(QStringLiteral("mnozstvo")).Clear();
  p->Hlavicka.FieldByName(QStringLiteral("kod")).SetAsString(QString());
  ASSERT_TRUE(p->FUpdate(true)) << t.Messages().toStdString();
  EXPECT_EQ(Ulozene(nPrvy), QStringLiteral("%1|0|NULL|NULL|").arg(nPrvy) + sZly);
}

// A column the table does not have stops the form while it is made, naming the
// column and its table: through the class's creation and when made in code, for
// the table's own columns and for a lookup's.
TEST_F(SYS_ZaznamPopis, AColumnTheTableLacksRefusesTheForm) {
  std::unique_ptr<TSYS_SubjektForm> p;
  EXPECT_FALSE(CreateTriedaForm(nZlaTrieda, p));
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(t.prompter.aMessages.last().sText,
            FailText(QStringLiteral("Chyba pri vytvorení triedy %1 !").arg(nZlaTrieda),
                     QStringLiteral("Stĺpec mnozstva neexistuje v tabuľke ksz.zp_zaznam !")));

  const struct {
    std::function<void(TSYS_ZaznamPopis&)> fPopis;
    const char* sSprava;
  } aPripady[] = {
      {[](TSYS_ZaznamPopis& z) { z.Stlpec(QStringLiteral("kody")); }, "Stĺpec kody neexistuje v tabuľke ksz.zp_zaznam !"},
      {[](TSYS_ZaznamPopis& z) { z.Odkaz(QStringLiteral("partneri")); },
       "Stĺpec partneri neexistuje v tabuľke ksz.zp_zaznam !"},
      {[](TSYS_ZaznamPopis& z) {
         z.Odkaz(QStringLiteral("partner"), QStringLiteral("ksz.subjekty"), QStringLiteral("cislo_subjektu"),
                 {QStringLiteral("meno")});
       },
       "Stĺpec meno neexistuje v tabuľke ksz.subjekty !"},
      {[](TSYS_ZaznamPopis& z) { z.Odkaz(QStringLiteral("partner"), QStringLiteral("ksz.partneri")); },
       "Tabuľka ksz.partneri neexistuje v databáze !"},
  };
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.sSprava);
    try {
      TZP_PopisForm f(k.fPopis);
      ADD_FAILURE() << "the form was made";
    } catch (const EKolmar& e) {
      EXPECT_EQ(e.Text(), QString::fromUtf8(k.sSprava));
    }
  }
}

