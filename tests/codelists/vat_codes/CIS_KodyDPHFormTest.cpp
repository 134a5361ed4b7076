#include "codelists/vat_codes/VatCodesClient.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDate>

namespace {

const QDate d2025{2025, 1, 1};

} // namespace

// The header's checks in their order: the first broken rule is the message, and
// nothing of the refused code is written.
TEST(CIS_KodyDPHForm, HeaderChecksInOrder) {
  const struct {
    const char* sName;
    const char* sRefer;
    const char* sPopis;
    const char* sStrana;
    const char* sSprava; // empty: saved
  } aCases[] = {
      {"empty code", "", "Text", "VYS", "Kód DPH je povinný údaj !"},
      {"blank code before empty text", "   ", "", "VYS", "Kód DPH je povinný údaj !"},
      {"empty text", "A1", "  ", "VYS", "Text kódu DPH je povinný údaj !"},
      {"empty text before a digit", "1A", "", "VYS", "Text kódu DPH je povinný údaj !"},
      {"empty side", "A1", "Text", "", "Strana je povinný údaj !"},
      {"empty side before a digit", "9", "Text", "", "Strana je povinný údaj !"},
      {"digit first", "1AB", "Text", "VYS", "Prvý znak užívateľského kódu DPH musí byť písmeno !"},
      {"lower case first", "abc", "Text", "VYS", "Prvý znak užívateľského kódu DPH musí byť písmeno !"},
      {"accented capital first", "Ábc", "Text", "VST", "Prvý znak užívateľského kódu DPH musí byť písmeno !"},
      {"capital first", "X19", "Text", "VST", ""},
      {"capital after blanks", "  K5", "Text", "VYS", ""},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    TVatCodesClient t;
    const QString sPred = t.Counts();
    TKodyDPHForm f;
    ASSERT_TRUE(NovyKod(f, QString::fromUtf8(c.sRefer), QString::fromLatin1(c.sStrana), QString::fromUtf8(c.sPopis)));
    const bool bUlozene = f.FUpdate(true);
    const QString sSprava = QString::fromUtf8(c.sSprava);
    EXPECT_EQ(bUlozene, sSprava.isEmpty());
    if (sSprava.isEmpty()) {
      EXPECT_GT(f.nCislo_subjektu, 0);
      EXPECT_NE(t.Counts(), sPred);
    } else {
      EXPECT_EQ(t.LastMessage(), sSprava);
      EXPECT_EQ(t.Counts(), sPred);
      EXPECT_EQ(f.Hlavicka.State(), TDataSetState::Insert); // stays in the form
    }
  }
}

// A new code starts as a user code of the output side without predefined flags.
TEST(CIS_KodyDPHForm, NewCodeDefaults) {
  TVatCodesClient t;
  TKodyDPHForm f;
  ASSERT_TRUE(f.FReset(TVatCodesClient::nZlozka));
  EXPECT_EQ(GetField(f.Hlavicka, "systemovy"), QStringLiteral("N"));
  EXPECT_EQ(GetField(f.Hlavicka, "preddef"), QStringLiteral("N"));
  EXPECT_EQ(GetField(f.Hlavicka, "preddef_tuz"), QStringLiteral("N"));
  EXPECT_EQ(GetField(f.Hlavicka, "strana"), QStringLiteral("VYS"));
  SetField(f.Hlavicka, "refer", QStringLiteral("N1"));
  SetField(f.Hlavicka, "popis", QStringLiteral("Nový"));
  ASSERT_TRUE(f.FUpdate(true)) << t.LastMessage().toStdString();
  ASSERT_TRUE(f.FResetPolozka());
  EXPECT_EQ(GetField(f.Polozka, "vykaz"), QStringLiteral("0"));
  EXPECT_EQ(GetField(f.Polozka, "vykaz_opr"), QStringLiteral("0"));
}

// One predefined reverse-charge code and one domestic one per side: a second of the
// same side is refused, the other side and the code itself pass.
TEST(CIS_KodyDPHForm, PredefinedCodeIsUniquePerSide) {
  for (const char* sFlag : {"preddef", "preddef_tuz"}) {
    SCOPED_TRACE(sFlag);
    const QString sSprava = QString::fromLatin1(sFlag) == QLatin1String("preddef")
                                ? QStringLiteral("Preddefinovaný kód samozdanenia pre túto stranu už existuje !")
                                : QStringLiteral("Preddefinovaný kód tuzemského samozdanenia pre túto stranu už existuje !");
    TVatCodesClient t;
    // Without the delivered codes' proposals: the test's codes are the first of each side.
    t.Owner(QStringLiteral("UPDATE ksz.kody_dph_hlavicka SET preddef = 'N', preddef_tuz = 'N' RETURNING 1"));
    TKodyDPHForm f;
    const auto ulozKod = [&](const char* sRefer, const char* sStrana) {
      if (!NovyKod(f, QString::fromLatin1(sRefer), QString::fromLatin1(sStrana)))
        return false;
      SetField(f.Hlavicka, sFlag, QStringLiteral("A"));
      return f.FUpdate(true);
    };
    ASSERT_TRUE(ulozKod("SV1", "VYS")) << t.LastMessage().toStdString();
    const int nPrvy = f.nCislo_subjektu;
    const QString sPred = t.Counts();
    EXPECT_FALSE(ulozKod("SV2", "VYS"));
    EXPECT_EQ(t.LastMessage(), sSprava);
    EXPECT_EQ(t.Counts(), sPred);
    ASSERT_TRUE(f.FCancel(false));
    EXPECT_TRUE(ulozKod("SP1", "VST")) << t.LastMessage().toStdString();
    // The first code saved again keeps its flag: it is not "another" code.
    ASSERT_TRUE(f.FRetrieve(nPrvy));
    f.Hlavicka.Edit();
    SetField(f.Hlavicka, "popis", QStringLiteral("Zmenený text"));
    EXPECT_TRUE(f.FUpdate(true)) << t.LastMessage().toStdString();
    EXPECT_EQ(t.Owner(QStringLiteral("SELECT count(*) FROM ksz.kody_dph_hlavicka WHERE %1 = 'A'").arg(QLatin1String(sFlag)))
                  .toInt(),
              2);
  }
}

// The line's checks in their order; a rate of zero needs no account.
TEST(CIS_KodyDPHForm, LineChecksInOrder) {
  const struct {
    const char* sName;
    QDate dOd, dDo;
    int nSadzba;
    bool bUcet;
    const char* sSprava; // empty: saved
  } aCases[] = {
      {"no start", {}, {}, 20, true, "Uveďte dátum, od ktorého je kód platný  !"},
      {"no start before a negative rate", {}, {}, -1, false, "Uveďte dátum, od ktorého je kód platný  !"},
      {"end a day before start", {2025, 1, 2}, {2025, 1, 1}, 20, true, "Platnosť do musí byť väčší ako platnosť od  !"},
      {"end before start and no account", {2025, 1, 2}, {2024, 1, 1}, 20, false,
       "Platnosť do musí byť väčší ako platnosť od  !"},
      {"end equals start", {2025, 1, 1}, {2025, 1, 1}, 20, true, ""},
      {"negative rate", {2025, 1, 1}, {}, -5, true, "Sadzba musí byť väčšia alebo rovná nule !"},
      {"rate without account", {2025, 1, 1}, {}, 20, false, "Pre sadzbu > 0 účet je povinný údaj !"},
      {"zero rate without account", {2025, 1, 1}, {}, 0, false, ""},
      {"open end with account", {2025, 1, 1}, {}, 23, true, ""},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    TVatCodesClient t;
    TKodyDPHForm f;
    ASSERT_TRUE(NovyKod(f, QStringLiteral("U1")));
    ASSERT_TRUE(f.FUpdate(true)) << t.LastMessage().toStdString();
    ASSERT_TRUE(NovyRiadok(f, c.dOd, c.dDo, c.nSadzba, c.bUcet ? t.nUcet : 0));
    const bool bUlozene = f.FUpdate(true);
    const QString sSprava = QString::fromUtf8(c.sSprava);
    EXPECT_EQ(bUlozene, sSprava.isEmpty());
    if (sSprava.isEmpty()) {
      const QString sOd = c.dOd.toString(Qt::ISODate);
      EXPECT_EQ(t.Lines(f.nCislo_subjektu),
                QStringLiteral("1:%1..%2:%3:%4")
                    .arg(sOd, c.dDo.toString(Qt::ISODate))
                    .arg(c.nSadzba)
                    .arg(c.bUcet ? t.nUcet : 0));
    } else {
      EXPECT_EQ(t.LastMessage(), sSprava);
      EXPECT_EQ(t.Lines(f.nCislo_subjektu), QString());
      EXPECT_EQ(f.Polozka.State(), TDataSetState::Insert);
    }
  }
}

// A code keeps several dated lines; each reads back with its own period and rate.
TEST(CIS_KodyDPHForm, DatedLinesOfAUserCode) {
  TVatCodesClient t;
  TKodyDPHForm f;
  ASSERT_TRUE(NovyKod(f, QStringLiteral("R1"), QStringLiteral("VST")));
  ASSERT_TRUE(f.FUpdate(true));
  ASSERT_TRUE(NovyRiadok(f, {2011, 1, 1}, {2024, 12, 31}, 20, t.nUcet));
  ASSERT_TRUE(f.FUpdate(true)) << t.LastMessage().toStdString();
  ASSERT_TRUE(NovyRiadok(f, d2025, {}, 23, t.nUcet));
  ASSERT_TRUE(f.FUpdate(true)) << t.LastMessage().toStdString();
  const int nCS = f.nCislo_subjektu;
  const QString sUcet = QString::number(t.nUcet);
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:2011-01-01..2024-12-31:20:%1,2:2025-01-01..:23:%1").arg(sUcet));
  TKodyDPHForm g;
  ASSERT_TRUE(g.FRetrieve(nCS));
  EXPECT_EQ(g.Polozka.RecordCount(), 2);
  EXPECT_EQ(GetField(g.Polozka, "ucet_refer"), QStringLiteral("343020"));
  // A user code's line can be deleted.
  ASSERT_TRUE(g.Polozka.Locate(QStringLiteral("riadok"), 1));
  ASSERT_TRUE(g.FDeletePolozka(true)) << t.LastMessage().toStdString();
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("2:2025-01-01..:23:%1").arg(sUcet));
  // An emptied rate and report lines are stored as zero.
  ASSERT_TRUE(NovyRiadok(g, {2010, 1, 1}, {2010, 12, 31}, 0, 0));
  for (const char* s : {"sadzba", "vykaz", "vykaz_opr"})
    SetField(g.Polozka, s, QVariant());
  ASSERT_TRUE(g.FUpdate(true)) << t.LastMessage().toStdString();
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("2:2025-01-01..:23:%1,3:2010-01-01..2010-12-31:0:0").arg(sUcet));
}

// A system code refuses new and deleted lines with their messages; the account of
// its line can still be changed and saved.
TEST(CIS_KodyDPHForm, SystemCodeKeepsItsLinesAndOpensOnlyTheAccount) {
  TVatCodesClient t;
  const int nKod = t.Kod(QStringLiteral("101"));
  const QString sLines = t.Lines(nKod);
  TKodyDPHForm f;
  ASSERT_TRUE(f.FRetrieve(nKod));
  ASSERT_TRUE(f.JeSystemovy());
  EXPECT_FALSE(f.FResetPolozka());
  EXPECT_EQ(t.LastMessage(), QStringLiteral("Riadky systémových kódov DPH nie je možné pridávať !"));
  EXPECT_EQ(f.Polozka.RecordCount(), 7);
  EXPECT_FALSE(f.FDeletePolozka(true));
  EXPECT_EQ(t.LastMessage(), QStringLiteral("Riadky systémových kódov DPH nie je možné vymazať !"));
  EXPECT_EQ(t.Lines(nKod), sLines);

  ASSERT_TRUE(f.Polozka.Locate(QStringLiteral("riadok"), 7));
  f.Polozka.Edit();
  SetField(f.Polozka, "ucet", t.nUcet);
  ASSERT_TRUE(f.FUpdate(true)) << t.LastMessage().toStdString();
  // The delivered line from July 2025 held its VAT account; the new one replaces it.
  const QString sDodany = t.Owner(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 17 AND refer = '343200'")).toString();
  EXPECT_EQ(t.Lines(nKod), QString(sLines).replace(QStringLiteral("2025-07-01..:23:") + sDodany,
                                                   QStringLiteral("2025-07-01..:23:") + QString::number(t.nUcet)));
  EXPECT_NE(t.Lines(nKod), sLines);
  // A system code's digits are no user code's letter: its code passes the check.
  EXPECT_TRUE(f.Hlavicka.FieldByName(QStringLiteral("refer")).AsString().front().isDigit());
}

// Deleting through the overview: a system code is refused and stays whole; a user
// code goes with its lines; a parent still named by another code and an account
// still named by a line stay.
TEST(CIS_KodyDPHForm, DeleteRefusesSystemCodesAndReferencedParents) {
  TVatCodesClient t;
  const int nSystem = t.Kod(QStringLiteral("102"));
  const QString sPred = t.Counts();
  t.ClearMessages();
  EXPECT_FALSE(DeleteSubjekt(nSystem));
  EXPECT_EQ(t.FirstMessage(), QStringLiteral("Vymazanie systémového kódu DPH nie je povolené !"));
  EXPECT_EQ(t.Counts(), sPred);

  TKodyDPHForm f;
  ASSERT_TRUE(NovyKod(f, QStringLiteral("P1")));
  ASSERT_TRUE(f.FUpdate(true));
  const int nRodic = f.nCislo_subjektu;
  ASSERT_TRUE(NovyRiadok(f, d2025, {}, 0, 0));
  ASSERT_TRUE(f.FUpdate(true));
  ASSERT_TRUE(NovyKod(f, QStringLiteral("P2")));
  SetField(f.Hlavicka, "nadr_sadzba", nRodic);
  ASSERT_TRUE(f.FUpdate(true)) << t.LastMessage().toStdString();
  const int nDieta = f.nCislo_subjektu;
  const QString sObe = t.Counts();
  EXPECT_FALSE(DeleteSubjekt(nRodic));
  EXPECT_EQ(t.Counts(), sObe);
  EXPECT_EQ(t.Lines(nRodic), QStringLiteral("1:2025-01-01..:0:0"));

  // An account a line posts to stays while the line names it.
  ASSERT_TRUE(f.FRetrieve(nDieta));
  ASSERT_TRUE(NovyRiadok(f, d2025, {}, 23, t.nUcet));
  ASSERT_TRUE(f.FUpdate(true)) << t.LastMessage().toStdString();
  t.ClearMessages();
  EXPECT_FALSE(DeleteSubjekt(t.nUcet));
  EXPECT_TRUE(t.FirstMessage().contains(QStringLiteral("Tabuľka \"Kódy DPH\" už obsahuje referenciu na tento záznam !")))
      << t.FirstMessage().toStdString();
  EXPECT_EQ(t.Lines(nDieta), QStringLiteral("1:2025-01-01..:23:%1").arg(t.nUcet));

  ASSERT_TRUE(DeleteSubjekt(nDieta)) << t.LastMessage().toStdString();
  ASSERT_TRUE(DeleteSubjekt(nRodic)) << t.LastMessage().toStdString();
  EXPECT_EQ(t.Counts(), sPred);
}

// Typed codes: an apostrophe never reaches the register, a wildcard is an ordinary
// character, and a code typed again in another case is a duplicate.
TEST(CIS_KodyDPHForm, BadCodesTyped) {
  TVatCodesClient t;
  TKodyDPHForm f;
  ASSERT_TRUE(NovyKod(f, QStringLiteral("AB")));
  ASSERT_TRUE(f.FUpdate(true));
  const struct {
    const char* sRefer;
    const char* sStored;  // as the register holds it
    const char* sSprava;  // empty: saved
  } aCases[] = {
      {"Ab", "", "Záznam už existuje !"},
      {"AB  ", "", "Záznam už existuje !"},
      {"A'B", "", "Záznam už existuje !"},
      {"aB", "", "Prvý znak užívateľského kódu DPH musí byť písmeno !"},
      {"A_", "A_", ""},
      {"A%", "A%", ""},
      {"C'D", "CD", ""},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sRefer);
    const QString sPred = t.Counts();
    ASSERT_TRUE(NovyKod(f, QString::fromLatin1(c.sRefer)));
    t.ClearMessages();
    const bool bUlozene = f.FUpdate(true);
    const QString sSprava = QString::fromUtf8(c.sSprava);
    EXPECT_EQ(bUlozene, sSprava.isEmpty());
    if (bUlozene) {
      EXPECT_EQ(t.Owner(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :c"),
                        {{QStringLiteral("c"), f.nCislo_subjektu}})
                    .toString(),
                QString::fromLatin1(c.sStored));
    } else {
      EXPECT_EQ(t.FirstMessage(), sSprava);
      EXPECT_EQ(t.Counts(), sPred);
      ASSERT_TRUE(f.FCancel(false));
    }
  }
}

// The overview lists the codes by code, the side as its text and the flags as words.
TEST(CIS_KodyDPHForm, OverviewListsCodesByCode) {
  TVatCodesClient t;
  // The test's code is the side's proposed one, in place of the delivered.
  t.Owner(QStringLiteral("UPDATE ksz.kody_dph_hlavicka SET preddef = 'N', preddef_tuz = 'N' RETURNING 1"));
  TKodyDPHForm f;
  ASSERT_TRUE(NovyKod(f, QStringLiteral("Z9"), QStringLiteral("VST")));
  SetField(f.Hlavicka, "preddef", QStringLiteral("A"));
  ASSERT_TRUE(f.FUpdate(true));
  std::unique_ptr<TSYS_PrehladGridForm> p = CreatePrehladTriedy(TVatCodesClient::nTrieda);
  p->nTriedaG = TVatCodesClient::nTrieda;
  p->nZlozkaG = TVatCodesClient::nZlozka;
  ASSERT_TRUE(p->FRetrieve(QString(), false));
  QStringList aRows;
  for (p->Hlavicka.First(); !p->Hlavicka.Eof(); p->Hlavicka.Next())
    aRows << GetField(p->Hlavicka, "refer") + QLatin1Char(':') +
                 p->Hlavicka.FieldByName(QStringLiteral("strana")).DisplayText() + QLatin1Char(':') +
                 GetField(p->Hlavicka, "preddef") + QLatin1Char(':') + GetField(p->Hlavicka, "systemovy");
  EXPECT_EQ(aRows.join(QLatin1Char(',')),
            QStringLiteral("001:DPH na vstupe:Nie:A,002:DPH na vstupe:Nie:A,003:DPH na vstupe:Nie:A,"
                           "004:DPH na vstupe:Nie:A,005:DPH na vstupe:Nie:A,006:DPH na vstupe:Nie:A,007:DPH na vstupe:Nie:A,"
                           "008:DPH na vstupe:Nie:A,009:DPH na vstupe:Nie:A,010:DPH na vstupe:Nie:A,011:DPH na vstupe:Nie:A,"
                           "013:DPH na vstupe:Nie:A,015:DPH na vstupe:Nie:A,"
                           "101:DPH na výstupe:Nie:A,102:DPH na výstupe:Nie:A,103:DPH na výstupe:Nie:A,"
                           "106:DPH na výstupe:Nie:A,107:DPH na výstupe:Nie:A,108:DPH na výstupe:Nie:A,"
                           "109:DPH na výstupe:Nie:A,110:DPH na výstupe:Nie:A,111:DPH na výstupe:Nie:A,112:DPH na výstupe:Nie:A,"
                           "113:DPH na výstupe:Nie:A,114:DPH na výstupe:Nie:A,115:DPH na výstupe:Nie:A,"
                           "Z9:DPH na vstupe:Ano:N"));
}
