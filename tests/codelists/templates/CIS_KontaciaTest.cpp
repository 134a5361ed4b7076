#include "codelists/templates/CIS_KontForm.h"
#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "system/shell/SYS_HladajForm.h"
#include "support/ModalWindow.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// One line of a template: account, unit, activity, machine and amount.
struct TRiadok {
  int nUcet = 0, nUtvar = 0, nOkruh = 0, nStroj = 0;
  int nSuma = 0;
};

// The posting-template form of class 17, not shown.
struct TKontForm : TCIS_KontForm {
  TKontForm() { nCislo_triedy = 17; }
  void Pole(TSYS_DataSet& ds, const char* sField, const QVariant& v) { ds.FieldByName(QString::fromLatin1(sField)).SetValue(v); }
  // The line's fields as the lookups fill them.
  void Vypln(const TRiadok& r) {
    const std::pair<const char*, int> aLookups[] = {
        {"ucet", r.nUcet}, {"utvar", r.nUtvar}, {"okruh", r.nOkruh}, {"stroj", r.nStroj}};
    for (const auto& [s, n] : aLookups)
      if (n > 0)
        FillLookup(&Polozka, QString::fromLatin1(s), n);
    Pole(Polozka, "suma", r.nSuma);
  }
};

// A client with an open year 2026, analytic accounts with the dimensions they
// require, activities 100, 200 and 300, unit 01 allowing 100 and 200, and a machine.
class CIS_Kontacia : public ::testing::Test {
protected:
  CIS_Kontacia() {
    t.AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
                             "INSERT INTO ksz.lokal_param (rok) VALUES (2026)"));
    nBez = Ucet("518100", "");
    nSUtvarom = Ucet("511100", "p_utvar");
    nSOkruhom = Ucet("548100", "p_utvar = 'A', p_okruh");
    nSoStrojom = Ucet("512100", "p_stroj");
    nSPartnerom = Ucet("321100", "p_partner");
    for (const char* s : {"100", "200", "300"})
      aOkruhy << Zaznam(4, 4, {{QStringLiteral("refer"), S(s)}, {QStringLiteral("nazov"), S("Okruh ") + S(s)}});
    nUtvar = Utvar();
    nStroj = Zaznam(18, 19, {{QStringLiteral("refer"), S("00001")}, {QStringLiteral("nazov"), S("Sústruh")}});
  }
  QVariant Owner(const QString& sSql, const TSYS_Params& params = {}) { return t.owner.Value(sSql, params); }
  // A saved analytic account requiring the flags sPriznaky ("" none; a SET list
  // ending in a flag set to 'A').
  int Ucet(const char* sRefer, const char* sPriznaky) {
    const int n = Owner(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (17, :r, 'Účet') "
                                       "RETURNING cislo_subjektu"),
                        {{QStringLiteral("r"), S(sRefer)}})
                      .toInt();
    Owner(QStringLiteral("INSERT INTO ksz.uctovny_rozvrh (cislo_subjektu, platnost_od) VALUES (:c, 2000)"),
          {{QStringLiteral("c"), n}});
    if (*sPriznaky)
      Owner(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET %1 = 'A' WHERE cislo_subjektu = :c").arg(S(sPriznaky)),
            {{QStringLiteral("c"), n}});
    return n;
  }
  int Zaznam(int nTrieda, int nZlozka, const QList<std::pair<QString, QVariant>>& aPolia) {
    const int n = t.NovyZaznam(nTrieda, nZlozka, aPolia);
    EXPECT_GT(n, 0) << t.Messages().toStdString();
    return n;
  }
  int Utvar() {
    std::unique_ptr<TSYS_SubjektForm> p;
    EXPECT_TRUE(CreateTriedaForm(3, p));
    auto& f = static_cast<TSYS_DokladForm&>(*p);
    EXPECT_TRUE(f.FReset(3));
    f.Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(QStringLiteral("01"));
    f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Dielňa"));
    for (int i : {0, 1}) {
      EXPECT_TRUE(f.FResetPolozka());
      f.FillLookup(&f.Polozka, QStringLiteral("okruh"), aOkruhy[i]);
      EXPECT_TRUE(f.FUpdate(true)) << t.Messages().toStdString();
    }
    return f.nCislo_subjektu;
  }
  // A new template with its lines saved in one save; the last line is still being
  // edited, so the line checks see it.
  bool Sablona(TKontForm& f, const char* sRefer, const char* sNazov, const char* sSpecialna,
               const QList<TRiadok>& aRiadky, const QVariant& typ = {}) {
    if (!f.FReset(18))
      return false;
    f.Pole(f.Hlavicka, "refer", S(sRefer));
    f.Pole(f.Hlavicka, "nazov", S(sNazov));
    f.Pole(f.Hlavicka, "specialna", S(sSpecialna));
    f.Pole(f.Hlavicka, "typ", typ);
    for (const TRiadok& r : aRiadky) {
      if (!f.FResetPolozka())
        return false;
      f.Vypln(r);
      if (&r != &aRiadky.last())
        f.Polozka.Post();
    }
    t.prompter.aMessages.clear();
    return f.FUpdate(true);
  }
  // "templates/lines" stored.
  QString Pocty() {
    return Owner(QStringLiteral("SELECT (SELECT count(*) FROM ksz.kontacia_hlavicka) || '/' || "
                                "(SELECT count(*) FROM ksz.kontacia_polozka) || '/' || "
                                "(SELECT count(*) FROM ksz.subjekty WHERE zlozka = 18)"))
        .toString();
  }
  // The stored template: "specialna|riadok:suma:ucet:utvar:okruh:stroj,...".
  QString Ulozena(int nCislo) {
    return Owner(QStringLiteral("SELECT h.specialna || '|' || coalesce(string_agg(p.riadok || ':' || p.suma::int || ':' || "
                                "p.ucet || ':' || p.utvar || ':' || p.okruh || ':' || p.stroj, ',' ORDER BY p.riadok), '') "
                                "FROM ksz.kontacia_hlavicka h LEFT JOIN ksz.kontacia_polozka p "
                                "ON p.cislo_subjektu = h.cislo_subjektu WHERE h.cislo_subjektu = :c GROUP BY h.specialna"),
                 {{QStringLiteral("c"), nCislo}})
        .toString();
  }
  QString Prva() const { return t.prompter.aMessages.isEmpty() ? QString() : t.prompter.aMessages.first().sText; }

  TClientSession t;
  int nBez = 0, nSUtvarom = 0, nSOkruhom = 0, nSoStrojom = 0, nSPartnerom = 0, nUtvar = 0, nStroj = 0;
  QList<int> aOkruhy;
};

} // namespace

// The header and line checks in their order: the first broken rule is the message,
// and nothing of the refused template is written.
TEST_F(CIS_Kontacia, ChecksInOrder) {
  const struct {
    const char *sRefer, *sNazov, *sSpecialna;
    TRiadok riadok;
    const char* sSprava;
  } aPripady[] = {
      {" ", "Nájom", "N", {nBez}, "Číslo kontácie je povinný údaj !"},
      {"K1", "  ", "N", {nBez}, "Názov kontácie je povinný údaj !"},
      {"K1", "Nájom", "N", {0}, "Účet je povinný údaj !"},
      {"K1", "Nájom", "A", {nBez}, "Pre špeciálnu kontáciu suma riadku je povinný údaj !"},
      {"K1", "Nájom", "N", {nSUtvarom}, "Pre účet \"511100\" útvar je povinná položka !"},
      {"K1", "Nájom", "N", {nSOkruhom, nUtvar}, "Pre účet \"548100\" okruh činnosti je povinná položka !"},
      {"K1", "Nájom", "A", {nSoStrojom, 0, 0, 0, 10}, "Pre účet \"512100\" číslo stroja je povinná položka !"},
  };
  // A new client has the delivered rounding template only; a refused save adds nothing to it.
  const QString sDodane = Pocty();
  ASSERT_EQ(sDodane, QStringLiteral("1/1/1"));
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.sSprava);
    TKontForm f;
    EXPECT_FALSE(Sablona(f, k.sRefer, k.sNazov, k.sSpecialna, {k.riadok}));
    EXPECT_EQ(Prva(), S(k.sSprava));
    EXPECT_EQ(Pocty(), sDodane);
  }
}

// Each dimension the account requires is enough when given; a required partner is
// left to the document line.
TEST_F(CIS_Kontacia, RequiredDimensionsGiven) {
  TKontForm f;
  ASSERT_TRUE(Sablona(f, "K1", "Réžia", "N",
                      {{nSOkruhom, nUtvar, aOkruhy[0]}, {nSoStrojom, 0, 0, nStroj}, {nSPartnerom}, {nSUtvarom, nUtvar}}))
      << t.Messages().toStdString();
  EXPECT_EQ(Ulozena(f.nCislo_subjektu), QStringLiteral("N|1:0:%1:%2:%3:0,2:0:%4:0:0:%5,3:0:%6:0:0:0,4:0:%7:%2:0:0")
                                            .arg(nSOkruhom)
                                            .arg(nUtvar)
                                            .arg(aOkruhy[0])
                                            .arg(nSoStrojom)
                                            .arg(nStroj)
                                            .arg(nSPartnerom)
                                            .arg(nSUtvarom));
  EXPECT_EQ(Owner(QStringLiteral("SELECT typ IS NULL FROM ksz.kontacia_hlavicka")).toBool(), true);
}

// Switching between ordinary and special: the lines saved before are checked with
// the one edited, the first wrong line is named and nothing of the save stays; a
// save changing every amount switches.
TEST_F(CIS_Kontacia, WholeTemplateCheckedInTheSave) {
  TKontForm f;
  ASSERT_TRUE(Sablona(f, "K1", "Nájom", "N", {{nBez}, {nBez}})) << t.Messages().toStdString();
  const int nCislo = f.nCislo_subjektu;
  const QString sObycajna = QStringLiteral("N|1:0:%1:0:0:0,2:0:%1:0:0:0").arg(nBez);
  ASSERT_EQ(Ulozena(nCislo), sObycajna);

  // A line's amount set to zero and the header kind changed in one save.
  const auto zmen = [&](const char* sSpecialna, const QList<int>& aSumy) {
    EXPECT_TRUE(f.FRetrieve(nCislo));
    f.Hlavicka.Edit();
    f.Pole(f.Hlavicka, "specialna", S(sSpecialna));
    f.Polozka.First();
    for (int nSuma : aSumy) {
      f.Polozka.Edit();
      f.Pole(f.Polozka, "suma", nSuma);
      f.Polozka.Post();
      f.Polozka.Next();
    }
    t.prompter.aMessages.clear();
    return f.FUpdate(true);
  };
  EXPECT_FALSE(zmen("A", {0, 50}));
  EXPECT_EQ(Prva(), S("Riadok č. 1 musí obsahovať sumu!"));
  EXPECT_EQ(Ulozena(nCislo), sObycajna);

  ASSERT_TRUE(zmen("A", {30, 70})) << t.Messages().toStdString();
  const QString sSpecialna = QStringLiteral("A|1:30:%1:0:0:0,2:70:%1:0:0:0").arg(nBez);
  EXPECT_EQ(Ulozena(nCislo), sSpecialna);

  EXPECT_FALSE(zmen("N", {30, 0}));
  EXPECT_EQ(Prva(), S("Riadok č. 1 nemôže obsahovať sumu!"));
  EXPECT_EQ(Ulozena(nCislo), sSpecialna);

  ASSERT_TRUE(zmen("N", {0, 0})) << t.Messages().toStdString();
  EXPECT_EQ(Ulozena(nCislo), sObycajna);
}

// The pick lists of a line: activities allowed for the line's unit (none without a
// unit), analytic accounts only.
TEST_F(CIS_Kontacia, PickListsOfALine) {
  const TSYS_PickSubjekt oldPicker = SYS_PickSubjekt();
  InstallSYS_HladajForm();
  const auto zoznam = [&](TKontForm& f, const char* sEditor) {
    QStringList a;
    bool bOkno = false;
    OnModalWindow([&](QWidget* pModal) {
      if (auto* p = qobject_cast<TSYS_HladajForm*>(pModal)) {
        bOkno = true;
        const TSYS_DataSet& ds = p->GetFormGrid()->Hlavicka;
        for (int r = 0; r < ds.RecordCount(); ++r)
          a << ds.RowText(r, ds.FieldByName(QStringLiteral("refer")).Index());
      }
      pModal->close();
    });
    emit f.findChild<TSYS_ButtonEdit*>(QString::fromLatin1(sEditor))->Pick();
    EXPECT_TRUE(bOkno);
    return a;
  };
  TKontForm f;
  ASSERT_TRUE(f.FReset(18));
  ASSERT_TRUE(f.FResetPolozka());
  EXPECT_EQ(zoznam(f, "DBokruh_refer"), QStringList());
  f.FillLookup(&f.Polozka, QStringLiteral("utvar"), nUtvar);
  EXPECT_EQ(zoznam(f, "DBokruh_refer"), (QStringList{QStringLiteral("100"), QStringLiteral("200")}));
  const QStringList aUcty = zoznam(f, "DBucet_refer");
  // The fixture's accounts and the delivered analytic ones, no synthetic account.
  EXPECT_TRUE(aUcty.contains(QStringLiteral("511100")));
  EXPECT_EQ(aUcty.join(QLatin1Char(',')),
            Owner(QStringLiteral("SELECT string_agg(refer, ',' ORDER BY refer) FROM ksz.subjekty "
                                 "WHERE zlozka = 17 AND refer !~ '\\.'"))
                .toString());
  SYS_PickSubjekt() = oldPicker;
}

// The overview: by code, the type as its text (empty for both sides), the first
// line's account, unit and activity. An account named by a template stays.
TEST_F(CIS_Kontacia, OverviewAndReferencedAccount) {
  TKontForm f;
  ASSERT_TRUE(Sablona(f, "K2", "Tržby", "N", {{nSOkruhom, nUtvar, aOkruhy[1]}, {nBez}}, QStringLiteral("V")))
      << t.Messages().toStdString();
  ASSERT_TRUE(Sablona(f, "K1", "Nákup", "N", {{nBez}}, QStringLiteral("N"))) << t.Messages().toStdString();
  ASSERT_TRUE(Sablona(f, "K0", "Ostatné", "N", {{nSPartnerom}})) << t.Messages().toStdString();
  std::unique_ptr<TSYS_PrehladGridForm> p = CreatePrehladTriedy(17);
  p->nTriedaG = 17;
  p->nZlozkaG = 18;
  ASSERT_TRUE(p->FRetrieve(QString(), false));
  QStringList aRiadky;
  for (p->Hlavicka.First(); !p->Hlavicka.Eof(); p->Hlavicka.Next()) {
    QStringList a;
    for (const char* s : {"refer", "typ", "ucet_refer", "utvar_refer", "okruh_refer"})
      a << p->Hlavicka.FieldByName(QString::fromLatin1(s)).DisplayText();
    aRiadky << a.join(QLatin1Char('|'));
  }
  // With them the rounding template a new client is delivered with, offered on both sides.
  EXPECT_EQ(aRiadky, (QStringList{S("K0||321100||"), S("K1|Nákladový|518100||"), S("K2|Výnosový|548100|01|200"),
                                  S("ZAOKR||648001||")}));

  t.prompter.aMessages.clear();
  EXPECT_FALSE(DeleteSubjekt(nBez));
  EXPECT_TRUE(Prva().contains(S("Tabuľka \"Kontácie\" už obsahuje referenciu na tento záznam !"))) << Prva().toStdString();
  EXPECT_EQ(Owner(QStringLiteral("SELECT count(*) FROM ksz.uctovny_rozvrh WHERE cislo_subjektu = :c"),
                  {{QStringLiteral("c"), nBez}})
                .toInt(),
            1);
}

// The shown form: the type's empty entry stands for "both sides" and clears a type
// chosen before; a refused line puts the focus on its account. Screenshot of a
// special template with its lines.
TEST_F(CIS_Kontacia, ShownForm) {
  TKontForm f;
  ASSERT_TRUE(Sablona(f, "K5", "Rozúčtovanie nájmu", "A",
                      {{nSOkruhom, nUtvar, aOkruhy[0], 0, 120}, {nSoStrojom, 0, 0, nStroj, 80}, {nBez, 0, 0, 0, 50}}))
      << t.Messages().toStdString();
  f.resize(820, 560);
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.RDevGrid->RowCount(), 3);

  auto* pTyp = f.tsMain->findChild<QComboBox*>(QStringLiteral("typ"));
  ASSERT_NE(pTyp, nullptr);
  EXPECT_EQ(pTyp->count(), 3);
  EXPECT_EQ(pTyp->currentText(), QString());
  f.Hlavicka.Edit();
  for (const auto& [nIndex, sUlozeny] : {std::pair{2, "V"}, std::pair{0, ""}}) {
    pTyp->setCurrentIndex(nIndex);
    emit pTyp->activated(nIndex);
    EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("typ")).AsString(), S(sUlozeny));
  }
  EXPECT_TRUE(f.Hlavicka.FieldByName(QStringLiteral("typ")).IsNull());
  ASSERT_TRUE(f.FUpdate(true)) << t.Messages().toStdString();

  ASSERT_TRUE(f.FResetPolozka());
  EXPECT_FALSE(f.FUpdate(true));
  EXPECT_EQ(Prva(), S("Účet je povinný údaj !"));
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), f.findChild<QWidget*>(QStringLiteral("DBucet_refer")));
  ASSERT_TRUE(f.FCancel(false));
  QApplication::processEvents();
  EXPECT_TRUE(f.grab().save(QStringLiteral("/tmp/kontacia_form.png")));
  ASSERT_TRUE(f.close());
}
