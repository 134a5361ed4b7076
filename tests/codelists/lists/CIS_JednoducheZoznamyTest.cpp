#include "codelists/lists/CIS_TextyForm.h"
#include "support/ClientSession.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// One simple list: its class, folder, classes, table and what a valid entry needs.
struct TZoznam {
  int nTrieda, nZlozka;
  const char *sForm, *sPrehlad, *sTabulka;
  int nDlzka; // the longest code the form takes
  const char *sStlpec, *sHodnota; // a column of the list's table with a value to save ("" none)
};

const TZoznam aZoznamy[] = {
    {5, 5, "TCIS_DanUradyForm", "TCIS_DanUradyPrehlad", "ksz.danove_urady", 3, "mesto", "Nitra"},
    {6, 6, "TCIS_KonsymForm", "TCIS_KonsymPrehlad", "ksz.konstantne_symboly", 4, "poznamka", "tovar"},
    {7, 7, "TCIS_SkupinaForm", "TCIS_SkupinaPrehlad", "ksz.skupina_partnerov", 3, "poznamka", "odberatelia"},
    {8, 8, "TCIS_SposUhrForm", "TCIS_SposUhrPrehlad", "ksz.sposob_uhrady", 2, "poznamky", "v hotovosti"},
    {12, 12, "TCIS_TextyForm", "TCIS_TextyPrehlad", "ksz.text_faktur", 4, "riadky", "Fakturujeme Vám:"},
    {12, 13, "TCIS_TextyForm", "TCIS_TextyPrehlad", "ksz.text_faktur", 4, "riadky", "Ďakujeme."},
    {9, 9, "TCIS_TypfaForm", "TCIS_TypfaPrehlad", "ksz.typ_faktury", 4, "poznamka", "tuzemská"},
    {56, 56, "TCIS_DruhTovaruForm", "TCIS_DruhTovaruPrehlad", "ksz.druh_tovaru", 30, "", ""},
    {57, 58, "TCIS_ColnySadzobnikForm", "TCIS_ColnySadzobnikPrehlad", "ksz.colny_sadzobnik", 30, "popis",
     "Automatické stroje na spracovanie údajov"},
};

QString S(const char* s) { return QString::fromUtf8(s); }

class CIS_JednoducheZoznamy : public ::testing::Test {
protected:
  // A new entry of folder nZlozka saved through the class's form; its record number,
  // 0 when the save was refused.
  int Uloz(int nTrieda, int nZlozka, const QString& sRefer, const QString& sNazov,
           const QList<std::pair<QString, QString>>& aStlpce = {}) {
    std::unique_ptr<TSYS_SubjektForm> p;
    EXPECT_TRUE(CreateTriedaForm(nTrieda, p));
    EXPECT_TRUE(p->FReset(nZlozka));
    p->Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(sRefer);
    p->Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(sNazov);
    for (const auto& [sStlpec, sHodnota] : aStlpce)
      p->Hlavicka.FieldByName(sStlpec).SetAsString(sHodnota);
    return p->FUpdate(true) ? p->nCislo_subjektu : 0;
  }
  QVariant Owner(const QString& sSql, const TSYS_Params& params = {}) { return t.owner.Value(sSql, params); }
  qint64 Pocet(int nZlozka) {
    return Owner(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = :z"), {{QStringLiteral("z"), nZlozka}})
        .toLongLong();
  }
  QString Predvolene() {
    return Owner(QStringLiteral("SELECT string_agg(s.refer || '=' || t.predvoleny, ',' ORDER BY s.refer) "
                                "FROM ksz.text_faktur t JOIN ksz.subjekty s ON s.cislo_subjektu = t.cislo_subjektu"))
        .toString();
  }
  TClientSession t;
};

} // namespace

// Every list comes with its class, folder and menu node; its form saves an entry
// into the register and the list's table, and its overview lists it.
TEST_F(CIS_JednoducheZoznamy, EveryListIsDeliveredAndKeepsItsEntries) {
  for (const TZoznam& z : aZoznamy) {
    SCOPED_TRACE(z.sForm + std::string(" ") + std::to_string(z.nZlozka));
    const TSYS_Params key{{QStringLiteral("t"), z.nTrieda}, {QStringLiteral("z"), z.nZlozka}};
    EXPECT_EQ(Owner(QStringLiteral("SELECT trieda_form || ' ' || trieda_prehlad || ' ' || tabulka_hlavicka "
                                   "FROM ksz.triedy WHERE cislo_triedy = :t"),
                    key)
                  .toString(),
              S(z.sForm) + QLatin1Char(' ') + S(z.sPrehlad) + QLatin1Char(' ') + S(z.sTabulka));
    EXPECT_EQ(Owner(QStringLiteral("SELECT count(*) FROM ksz.zlozky z JOIN ksz.strom s ON s.zlozka = z.cislo_zlozky "
                                   "AND s.modul = 3 AND s.typ = 1 WHERE z.cislo_zlozky = :z AND z.trieda = :t "
                                   "AND z.jednoznacna_referencia = 'A'"),
                    key)
                  .toInt(),
              1);
    QList<std::pair<QString, QString>> aStlpce;
    if (*z.sStlpec)
      aStlpce << std::pair{S(z.sStlpec), S(z.sHodnota)};
    const int nCislo = Uloz(z.nTrieda, z.nZlozka, QStringLiteral("Z%1").arg(z.nZlozka), QStringLiteral("Záznam"), aStlpce);
    ASSERT_GT(nCislo, 0) << t.Messages().toStdString();
    const QString sStlpec = *z.sStlpec ? S(z.sStlpec) : QStringLiteral("'-'");
    EXPECT_EQ(Owner(QStringLiteral("SELECT %1 FROM %2 WHERE cislo_subjektu = :c").arg(sStlpec, S(z.sTabulka)),
                    {{QStringLiteral("c"), nCislo}})
                  .toString(),
              *z.sStlpec ? S(z.sHodnota) : QStringLiteral("-"));

    const std::unique_ptr<TSYS_PrehladGridForm> pPrehlad = CreatePrehladTriedy(z.nTrieda);
    pPrehlad->nZlozkaG = z.nZlozka;
    pPrehlad->nTriedaG = z.nTrieda;
    ASSERT_TRUE(pPrehlad->FRetrieve(QString(), false)) << t.Messages().toStdString();
    // Beside the entries a new client is delivered with (tax offices, constant symbols).
    EXPECT_TRUE(pPrehlad->Hlavicka.Locate(QStringLiteral("refer"), QStringLiteral("Z%1").arg(z.nZlozka)));

    ASSERT_TRUE(DeleteSubjekt(nCislo)) << t.Messages().toStdString();
    EXPECT_EQ(Owner(QStringLiteral("SELECT count(*) FROM %1 WHERE cislo_subjektu = :c").arg(S(z.sTabulka)),
                    {{QStringLiteral("c"), nCislo}})
                  .toInt(),
              0);
  }
}

// The code and the name are checked as typed, in order, each list with its own
// message; a refused entry leaves nothing behind.
TEST_F(CIS_JednoducheZoznamy, RequiredCodeAndName) {
  struct TPripad {
    int nTrieda, nZlozka;
    const char *sRefer, *sNazov, *sSprava; // "" saved
  };
  const TPripad aPripady[] = {
      {5, 5, "", "Nitra", "Číslo daňového úradu je povinný údaj !"},
      {5, 5, "101", "", "Názov daňového úradu je povinný údaj !"},
      {6, 6, "", "", "Kód je povinný údaj !"},
      {6, 6, "0308", "", "Názov je povinný údaj !"},
      {7, 7, "", "Veľkoodberatelia", "Číslo skupiny je povinný údaj !"},
      {7, 7, "001", "", ""},
      {8, 8, "01", "", "Názov spôsobu úhrady je povinný údaj !"},
      {8, 8, "", "Prevodom", "Kód spôsobu úhrady je povinný údaj !"},
      {9, 9, "", "", ""},
      {12, 12, "", "", ""},
      {56, 56, "", "Hardvér", "Kód tovaru je povinný údaj !"},
      {56, 56, "8471", "", "Názov tovaru je povinný údaj !"},
      {57, 58, "", "Stroje", "Kód je povinný údaj !"},
      {57, 58, "8471", "", "Názov je povinný údaj !"},
      {57, 58, " ", " ", ""}, // blanks are not trimmed away
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(std::to_string(k.nZlozka) + " '" + k.sRefer + "' '" + k.sNazov + "'");
    t.prompter.aMessages.clear();
    const qint64 nPred = Pocet(k.nZlozka);
    const int nCislo = Uloz(k.nTrieda, k.nZlozka, S(k.sRefer), S(k.sNazov));
    EXPECT_EQ(nCislo > 0, !*k.sSprava);
    EXPECT_EQ(Pocet(k.nZlozka), nPred + (*k.sSprava ? 0 : 1));
    if (*k.sSprava) {
      EXPECT_TRUE(t.Messages().contains(S(k.sSprava))) << t.Messages().toStdString();
    }
  }
}

// What the user types into a code: an apostrophe is dropped, wildcards are plain
// characters, and a code differing only in case or trailing blanks is a duplicate.
TEST_F(CIS_JednoducheZoznamy, CodesAsTyped) {
  ASSERT_GT(Uloz(6, 6, QStringLiteral("ab12"), QStringLiteral("Prvý")), 0);
  struct TPripad {
    const char *sRefer, *sUlozene; // "" refused as a duplicate
  };
  for (const TPripad& k : {TPripad{"AB12", ""}, TPripad{"ab12 ", ""}, TPripad{"a'b1", "ab1"}, TPripad{"ab%", "ab%"},
                           TPripad{"a_12", "a_12"}, TPripad{"ab_", "ab_"}}) {
    SCOPED_TRACE(k.sRefer);
    t.prompter.aMessages.clear();
    const qint64 nPred = Pocet(6);
    const int nCislo = Uloz(6, 6, S(k.sRefer), QStringLiteral("Iný"));
    if (!*k.sUlozene) {
      EXPECT_EQ(nCislo, 0);
      EXPECT_TRUE(t.Messages().contains(QStringLiteral("Záznam už existuje !"))) << t.Messages().toStdString();
      EXPECT_EQ(Pocet(6), nPred);
      EXPECT_EQ(Owner(QStringLiteral("SELECT count(*) FROM ksz.konstantne_symboly")).toLongLong(), nPred);
    } else {
      ASSERT_GT(nCislo, 0) << t.Messages().toStdString();
      EXPECT_EQ(Owner(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :c"),
                      {{QStringLiteral("c"), nCislo}})
                    .toString(),
                S(k.sUlozene));
    }
  }
}

// Saving a default text clears the default of the other texts of its folder only;
// saving a text that is not the default changes no other text.
TEST_F(CIS_JednoducheZoznamy, OneDefaultTextPerFolder) {
  const auto predvoleny = [](const char* s) { return QList<std::pair<QString, QString>>{{QStringLiteral("predvoleny"), S(s)}}; };
  ASSERT_GT(Uloz(12, 12, QStringLiteral("P1"), QStringLiteral("Pred 1"), predvoleny("A")), 0);
  ASSERT_GT(Uloz(12, 13, QStringLiteral("Z1"), QStringLiteral("Za 1"), predvoleny("A")), 0);
  const int nP2 = Uloz(12, 12, QStringLiteral("P2"), QStringLiteral("Pred 2"));
  ASSERT_GT(nP2, 0);
  EXPECT_EQ(Predvolene(), QStringLiteral("P1=A,P2=N,Z1=A"));

  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(12, p));
  ASSERT_TRUE(p->FRetrieve(nP2));
  p->Hlavicka.Edit();
  p->Hlavicka.FieldByName(QStringLiteral("predvoleny")).SetAsString(QStringLiteral("A"));
  ASSERT_TRUE(p->FUpdate(true)) << t.Messages().toStdString();
  EXPECT_EQ(Predvolene(), QStringLiteral("P1=N,P2=A,Z1=A"));

  ASSERT_GT(Uloz(12, 13, QStringLiteral("Z2"), QStringLiteral("Za 2")), 0);
  EXPECT_EQ(Predvolene(), QStringLiteral("P1=N,P2=A,Z1=A,Z2=N"));
}

// A new text starts as not the default, and a text may be copied.
TEST_F(CIS_JednoducheZoznamy, NewTextIsNotTheDefault) {
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(12, p));
  ASSERT_TRUE(p->FReset(12));
  EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("predvoleny")).AsString(), QStringLiteral("N"));
  EXPECT_TRUE(p->FAcceptHlavicka(p->Hlavicka));
}

// A kind of goods has nothing but its register row to change.
TEST_F(CIS_JednoducheZoznamy, SavingAKindOfGoodsChangesItsRegisterRow) {
  const int nCislo = Uloz(56, 56, QStringLiteral("8471"), QStringLiteral("Počítače"));
  ASSERT_GT(nCislo, 0);
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(56, p));
  ASSERT_TRUE(p->FRetrieve(nCislo));
  p->Hlavicka.Edit();
  p->Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Notebooky"));
  ASSERT_TRUE(p->FUpdate(true)) << t.Messages().toStdString();
  EXPECT_EQ(Owner(QStringLiteral("SELECT s.nazov || '/' || count(d.*) FROM ksz.subjekty s "
                                 "LEFT JOIN ksz.druh_tovaru d ON d.cislo_subjektu = s.cislo_subjektu "
                                 "WHERE s.zlozka = 56 GROUP BY s.nazov"))
                .toString(),
            QStringLiteral("Notebooky/1"));
}

// The shown form takes no more characters of a code than the list allows.
TEST_F(CIS_JednoducheZoznamy, ShownFormStopsTheCodeAtItsLength) {
  for (const TZoznam& z : aZoznamy) {
    SCOPED_TRACE(z.sForm);
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(z.nTrieda, p));
    ASSERT_TRUE(p->FReset(z.nZlozka));
    p->show();
    auto* pRefer = p->tsMain->findChild<TSYS_DBEdit*>(QStringLiteral("refer"));
    ASSERT_NE(pRefer, nullptr);
    pRefer->clear();
    for (int i = 0; i < 40; ++i) {
      QKeyEvent klaves(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
      QApplication::sendEvent(pRefer, &klaves);
    }
    EXPECT_EQ(pRefer->text().size(), z.nDlzka);
    if (z.nTrieda == 5) {
      EXPECT_TRUE(p->grab().save(QStringLiteral("/tmp/h17-danove-urady.png")));
    }
    p->FCancel(false);
    p->hide();
  }
}

// A refused entry of a shown form puts the focus on the field that is missing.
TEST_F(CIS_JednoducheZoznamy, RefusedEntryFocusesTheMissingField) {
  struct TPripad {
    int nTrieda, nZlozka;
    const char *sRefer, *sNazov, *sFokus;
  };
  const TPripad aPripady[] = {
      {5, 5, "", "Nitra", "refer"},     {5, 5, "101", "", "nazov"},  {6, 6, "0308", "", "nazov"},
      {8, 8, "", "Prevodom", "refer"},  {56, 56, "8471", "", "nazov"}, {57, 58, "8471", "", "nazov"},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(std::to_string(k.nZlozka) + " '" + k.sRefer + "' '" + k.sNazov + "'");
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(k.nTrieda, p));
    ASSERT_TRUE(p->FReset(k.nZlozka));
    p->Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(S(k.sRefer));
    p->Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(S(k.sNazov));
    p->show();
    QApplication::processEvents();
    p->btnPost->click();
    QApplication::processEvents();
    EXPECT_EQ(p->Hlavicka.State(), TDataSetState::Insert);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), p->tsMain->findChild<QWidget*>(S(k.sFokus)));
    p->FCancel(false);
    p->hide();
  }
}
