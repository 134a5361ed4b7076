#include "invoices/received/UCT_RozdelenieVydavkov.h"

#include "invoices/EZavClient.h"
#include "invoices/received/FNC_JUPreuctNaklForm.h"
#include "invoices/received/UCT_EZavInePrehlad.h"
#include "invoices/received/UCT_EZavPrehlad.h"
#include "invoices/received/UCT_EZavZaznam.h"
#include "support/JednoducheUctovnictvo.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_DokladZaznam.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

namespace R = UCT_RozdelenieVydavkov;

namespace {

// The received invoices' client keeping single-entry books: the expense kinds V01
// and V02 within the tax base, the input-VAT kind V20 and the personal consumption
// V99, which the tax base does not count.
struct TRozdelenie : TEZavClient {
  TRozdelenie() {
    nV01 = Druh("V01", "A", "X", "");
    nV02 = Druh("V02", "A", "X", "");
    nV20 = Druh("V20", "N", "V", "");
    nV99 = Druh("V99", "N", "X", "O");
  }
  int Druh(const char* sRefer, const char* sDanZakl, const char* sDPH, const char* sTyp) {
    const int n = Zaznam(51, QString::fromLatin1(sRefer), 0);
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu, danzakl, dph, dp_typ) "
                                "VALUES (:c, :z, :d, nullif(:t, ''))"),
                 {{QStringLiteral("c"), n},
                  {QStringLiteral("z"), QString::fromLatin1(sDanZakl)},
                  {QStringLiteral("d"), QString::fromLatin1(sDPH)},
                  {QStringLiteral("t"), QString::fromLatin1(sTyp)}});
    return n;
  }
  // An invoice of 200.00 with 40.00 VAT.
  int Faktura() {
    TUCT_EZavZaznam z;
    z.Vytvor();
    return TEZavClient::Faktura(z, {{"200", true}}) ? z.nCislo_subjektu : 0;
  }
  // A single-entry internal document paying invoice nFaktura by one payment line per
  // amount, each under its expense kind; its id, 0 when refused.
  int Uhrad(int nFaktura, const QList<std::pair<const char*, int>>& aPlatby) {
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(52);
    auto& z = dynamic_cast<TSYS_DokladZaznam&>(*p);
    if (!z.FReset(54))
      return 0;
    z.Pole("nazov").SetAsString(QStringLiteral("Zápočet"));
    z.Pole("datum").SetAsDate(QDate(2026, 6, 12));
    for (const auto& [sSuma, nDruh] : aPlatby) {
      if (!z.FResetPolozka())
        return 0;
      const auto pole = [&z](const char* s) -> TSYS_Field& { return z.Polozka.FieldByName(QString::fromLatin1(s)); };
      pole("operacia").SetAsString(QStringLiteral("U"));
      pole("partner").SetAsInteger(nPartner);
      pole("parznak").SetAsString(QStringLiteral("FA26/0015"));
      pole("parovy").SetAsInteger(nFaktura);
      pole("suma_r").SetAsCurrency(Currency(QString::fromLatin1(sSuma)));
      pole("ucet").SetAsInteger(nDruh);
      if (!z.FUpdate(true))
        return 0;
    }
    return z.nCislo_subjektu;
  }
  // The dialog started for nFaktura; null when it refused to open.
  std::unique_ptr<TFNC_JUPreuctNaklForm> Dialog(int nFaktura) {
    auto p = std::make_unique<TFNC_JUPreuctNaklForm>();
    p->FormCreate();
    if (!p->FInit({nFaktura}))
      return {};
    return p;
  }
  // Function nFunkcia of the overview sPrehlad over nFaktura with dialog p; its
  // success. The overview's dialog after the run goes to *ppDialog when asked for.
  bool Spusti(int nFaktura, std::unique_ptr<TFNC_JUPreuctNaklForm> p, const char* sPrehlad = "TUCT_EZavPrehlad",
              int nFunkcia = TUCT_EZavPrehlad::nFunkciaRozdelenieVydavkov, TFNC_ParamForm** ppDialog = nullptr) {
    auto prehlad = TSYS_PrehladRegistry::Instance().Create(QString::fromLatin1(sPrehlad));
    prehlad->nTriedaG = 32;
    prehlad->nZlozkaG = nZlozka;
    prehlad->nFunkcia = nFunkcia;
    prehlad->aSubjekty = {nFaktura};
    prehlad->nPocetSub = 1;
    prehlad->frmParam = std::move(p);
    SYS_Error->ResetRun();
    const bool bOk = prehlad->FOstatne();
    if (ppDialog)
      *ppDialog = prehlad->frmParam.get();
    return bOk;
  }
  // "name|date|lines" of each internal document made for nFaktura, each line
  // "text|operation|amount|kind".
  QString Doklady(int nFaktura) {
    return Text(QStringLiteral(
                    "SELECT coalesce(string_agg(concat_ws('|', s.nazov, h.datum, (SELECT string_agg(concat_ws(':', "
                    "p.text_r, p.operacia, p.suma_r::numeric(19,2), k.refer), ' ' ORDER BY p.riadok) "
                    "FROM ksz.ju_interne_polozka p JOIN ksz.subjekty k ON k.cislo_subjektu = p.ucet "
                    "WHERE p.cislo_subjektu = h.cislo_subjektu)), ';' ORDER BY h.cislo_subjektu), '') "
                    "FROM ksz.ju_interne_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                    "WHERE h.prv_doklad = :d"),
                nFaktura);
  }
  int nV01 = 0, nV02 = 0, nV20 = 0, nV99 = 0;
};

QString Pole(TFNC_JUPreuctNaklForm& f, const char* s) { return f.tblParams.FieldByName(QString::fromLatin1(s)).AsString(); }

} // namespace

// Parts of cents always go to the part that stays: the share moved is rounded down.
TEST(UCT_RozdelenieVydavkov, ShareMovedIsRoundedDown) {
  const struct {
    const char* sSuma;
    int nPercento;
    const char* sPodiel;
  } aCases[] = {{"200", 25, "50"},     {"40", 25, "10"},       {"10.01", 50, "5"},
                {"0.1", 33, "0.03"},   {"99.99", 99, "98.99"}, {"-10.01", 50, "-5.01"}};
  for (const auto& c : aCases)
    EXPECT_EQ(R::Podiel(Currency(QString::fromLatin1(c.sSuma)), c.nPercento), Currency(QString::fromLatin1(c.sPodiel)))
        << c.sSuma << " " << c.nPercento;
}

// Function 141 on an invoice of 200.00 and 40.00 VAT paid in full under V01: the
// dialog proposes the paid base and VAT, the kinds that keep them (the payment's and
// the input-VAT kind) and the personal consumption as the kind to move to. Moving
// 25 % writes one internal document of the invoice's issue date: the base's 50.00
// off V01 onto V99, the VAT's 10.00 off V20 onto V99. A document of 20 % is found by
// the dialog once made, and a further run makes a further document.
TEST(UCT_RozdelenieVydavkov, MovesTheShareOutsideTheTaxBase) {
  const TJednoducheUctovnictvo ju;
  TRozdelenie t;
  const int nFaktura = t.Faktura();
  ASSERT_GT(nFaktura, 0) << t.s.Messages().toStdString();
  ASSERT_GT(t.Uhrad(nFaktura, {{"240", t.nV01}}), 0) << t.s.Messages().toStdString();
  const QString sFaktura = GetReferSubjektu(nFaktura).trimmed();

  auto p = t.Dialog(nFaktura);
  ASSERT_TRUE(p) << t.s.Messages().toStdString();
  EXPECT_EQ(QStringList({Pole(*p, "ZAKLAD"), Pole(*p, "DPH"), Pole(*p, "CELKOM"), Pole(*p, "NEOVP"), Pole(*p, "OVP"),
                         Pole(*p, "ZAKLAD_NEOVP"), Pole(*p, "DPH_NEOVP"), Pole(*p, "DRUH_OVP_ZAKLAD_REFER"),
                         Pole(*p, "DRUH_OVP_DPH_REFER"), Pole(*p, "DRUH_NEOVP_ZAKLAD_REFER"),
                         Pole(*p, "DRUH_NEOVP_DPH_REFER")}),
            QStringList({"200", "40", "240", "20", "80", "40", "8", "V01", "V20", "V99", "V99"}));
  EXPECT_FALSE(p->lblUpozornenia->isVisibleTo(p.get()));
  EXPECT_EQ(p->lblStav->text(), QStringLiteral("( interný doklad ešte nebol vygenerovaný )"));
  p->tblParams.FieldByName(QStringLiteral("NEOVP")).SetAsInteger(25);
  EXPECT_EQ(QStringList({Pole(*p, "OVP"), Pole(*p, "ZAKLAD_OVP"), Pole(*p, "DPH_OVP"), Pole(*p, "ZAKLAD_NEOVP"),
                         Pole(*p, "DPH_NEOVP"), p->lblOvp->text(), p->lblNeovp->text()}),
            QStringList({"75", "150", "30", "50", "10", "75%", "25%"}));
  p->resize(760, 520);
  p->show();
  EXPECT_TRUE(p->grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-rozdelenie.png"))));
  ASSERT_TRUE(p->FBeforeOK()) << t.s.Messages().toStdString();
  t.s.prompter.aMessages.clear();
  ASSERT_TRUE(t.Spusti(nFaktura, std::move(p))) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Doklady(nFaktura),
            QStringLiteral("Preúčtovanie 25% (%1)|2026-06-10|Základ - 25%:-:-50.00:V01 Základ - 25%:-:50.00:V99 "
                           "DPH - 25%:-:-10.00:V20 DPH - 25%:-:10.00:V99")
                .arg(sFaktura));
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Vytvorenie interného dokladu č. \"ID000002\" bolo úspešne dokončené !")))
      << t.s.Messages().toStdString();

  // The dialog looks for a document of the percentage it starts with.
  auto q = t.Dialog(nFaktura);
  ASSERT_TRUE(q) << t.s.Messages().toStdString();
  EXPECT_EQ(Pole(*q, "INTERNY_DOKLAD_REFER"), QString());
  ASSERT_TRUE(t.Spusti(nFaktura, std::move(q))) << t.s.Messages().toStdString();
  auto r = t.Dialog(nFaktura);
  ASSERT_TRUE(r) << t.s.Messages().toStdString();
  EXPECT_EQ(Pole(*r, "INTERNY_DOKLAD_REFER"), QStringLiteral("ID000003"));
  EXPECT_EQ(r->lblStav->text(), QStringLiteral("( interný doklad už bol vygenerovaný )"));
  EXPECT_FALSE(TSYS_BaseForm::IsCiselnikEnabled(r->DBInterny_doklad_refer));
  // Function 142 of the other payables is the same run.
  ASSERT_TRUE(t.Spusti(nFaktura, std::move(r), "TUCT_EZavInePrehlad", TUCT_EZavInePrehlad::nFunkciaRozdelenieVydavkov))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(s.nazov, ';' ORDER BY h.cislo_subjektu) FROM ksz.ju_interne_hlavicka h "
                                  "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu WHERE h.prv_doklad = :d"),
                   nFaktura),
            QStringLiteral("Preúčtovanie 25% (%1);Preúčtovanie 20% (%1);Preúčtovanie 20% (%1)").arg(sFaktura));
}

// Amounts typed to move leave the rest; with nothing left to move the document is
// still made, of its header alone, as the run reports.
TEST(UCT_RozdelenieVydavkov, TypedAmountsAndAMoveOfNothing) {
  const TJednoducheUctovnictvo ju;
  TRozdelenie t;
  const int nFaktura = t.Faktura();
  ASSERT_GT(nFaktura, 0) << t.s.Messages().toStdString();
  ASSERT_GT(t.Uhrad(nFaktura, {{"240", t.nV01}}), 0) << t.s.Messages().toStdString();
  auto p = t.Dialog(nFaktura);
  ASSERT_TRUE(p) << t.s.Messages().toStdString();
  p->tblParams.FieldByName(QStringLiteral("ZAKLAD_NEOVP")).SetAsCurrency(Currency(0));
  p->tblParams.FieldByName(QStringLiteral("DPH_NEOVP")).SetAsCurrency(Currency(0));
  EXPECT_EQ(QStringList({Pole(*p, "ZAKLAD_OVP"), Pole(*p, "DPH_OVP")}), QStringList({"200", "40"}));
  ASSERT_TRUE(p->FBeforeOK()) << t.s.Messages().toStdString();
  ASSERT_TRUE(t.Spusti(nFaktura, std::move(p))) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Doklady(nFaktura), QStringLiteral("Preúčtovanie 20% (%1)|2026-06-10").arg(GetReferSubjektu(nFaktura).trimmed()));
}

// What the dialog warns of, and what keeps it open with nothing written: an unpaid
// invoice (no total to split), payments under two kinds of an invoice not paid in
// full, a kind missing on either side of an amount to move.
TEST(UCT_RozdelenieVydavkov, WarningsAndRefusals) {
  const TJednoducheUctovnictvo ju;
  TRozdelenie t;
  const int nFaktura = t.Faktura();
  ASSERT_GT(nFaktura, 0) << t.s.Messages().toStdString();
  {
    auto p = t.Dialog(nFaktura);
    ASSERT_TRUE(p) << t.s.Messages().toStdString();
    EXPECT_EQ(p->lblUpozornenia->text(),
              QStringLiteral("Faktúra ešte nebola uhradená, nie je možné zistiť druhy výdavkov, ani základ a DPH !\n"
                             "Faktúra ešte nie je celkom uhradená !"));
    EXPECT_TRUE(p->lblUpozornenia->isVisibleTo(p.get()));
    t.s.prompter.aMessages.clear();
    EXPECT_FALSE(p->FBeforeOK());
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Celková suma pre rozdelenie výdavkov je nulová !"));
  }
  ASSERT_GT(t.Uhrad(nFaktura, {{"60", t.nV01}, {"60", t.nV02}}), 0) << t.s.Messages().toStdString();
  const struct {
    const char* sNazov;
    const char* sPrazdne;
    const char* sSprava;
  } aCases[] = {
      {"no kind to move the base to", "DRUH_NEOVP_ZAKLAD", "Pôvodný a nový druh výdavku pre sumu základu je povinný údaj !"},
      {"no kind the base leaves", "DRUH_OVP_ZAKLAD", "Pôvodný a nový druh výdavku pre sumu základu je povinný údaj !"},
      {"no kind the VAT leaves", "DRUH_OVP_DPH", "Pôvodný a nový druh výdavku pre sumu DPH je povinný údaj !"},
      {"no kind to move the VAT to", "DRUH_NEOVP_DPH", "Pôvodný a nový druh výdavku pre sumu DPH je povinný údaj !"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    auto p = t.Dialog(nFaktura);
    ASSERT_TRUE(p) << t.s.Messages().toStdString();
    EXPECT_EQ(p->lblUpozornenia->text(), QStringLiteral("Na faktúru sú napárované úhrady s rôznymi druhmi výdavkov !\n"
                                                        "Faktúra ešte nie je celkom uhradená !"));
    EXPECT_EQ(QStringList({Pole(*p, "ZAKLAD"), Pole(*p, "DPH"), Pole(*p, "DRUH_OVP_ZAKLAD_REFER")}),
              QStringList({"80", "40", "V01"}))
        << "the VAT is paid first";
    p->tblParams.FieldByName(QString::fromLatin1(c.sPrazdne)).SetAsInteger(0);
    t.s.prompter.aMessages.clear();
    EXPECT_FALSE(p->FBeforeOK());
    EXPECT_EQ(t.s.Messages(), QString::fromUtf8(c.sSprava));
  }
  EXPECT_EQ(t.Doklady(nFaktura), QString());
}

// A document that cannot be written is told after its cause and leaves nothing;
// function 142 without function 141 in the database cannot create it and says so,
// and with it lends its dialog to function 141 and gets it back.
TEST(UCT_RozdelenieVydavkov, FailuresWriteNothing) {
  const TJednoducheUctovnictvo ju;
  TRozdelenie t;
  const int nFaktura = t.Faktura();
  ASSERT_GT(nFaktura, 0) << t.s.Messages().toStdString();
  ASSERT_GT(t.Uhrad(nFaktura, {{"240", t.nV01}}), 0) << t.s.Messages().toStdString();

  R::TPresun presun;
  presun.nFaktura = nFaktura;
  presun.nZaklad = Currency(40);
  presun.nNovyDruhZaklad = t.nV99; // no kind the base leaves
  t.s.prompter.aMessages.clear();
  SYS_Error->Reset();
  EXPECT_EQ(R::Vytvor(presun), 0);
  const QStringList aSpravy = t.s.MessageTexts();
  ASSERT_GE(aSpravy.size(), 2) << t.s.Messages().toStdString();
  EXPECT_TRUE(aSpravy[aSpravy.size() - 2].contains(QStringLiteral("Uloženie riadku 1z interného dokladu nebolo úspešné !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(aSpravy.last(), QStringLiteral("Vytvorenie interného dokladu nebolo úspešné !"));
  EXPECT_EQ(t.Doklady(nFaktura), QString());

  // The dialog stays with its caller whichever way function 142 ends.
  const auto funkcia142 = [&] {
    auto p = t.Dialog(nFaktura);
    EXPECT_TRUE(p) << t.s.Messages().toStdString();
    TFNC_ParamForm* pDialog = p.get();
    TFNC_ParamForm* pPotom = nullptr;
    t.s.prompter.aMessages.clear();
    const bool bOk = t.Spusti(nFaktura, std::move(p), "TUCT_EZavInePrehlad", TUCT_EZavInePrehlad::nFunkciaRozdelenieVydavkov,
                              &pPotom);
    EXPECT_EQ(pPotom, pDialog);
    return bOk;
  };
  t.s.AsOwner(QStringLiteral("UPDATE ksz.funkcie SET cislo_funkcie = 9141 WHERE cislo_funkcie = 141"));
  EXPECT_FALSE(funkcia142());
  EXPECT_EQ(t.s.MessageTexts().value(t.s.MessageTexts().size() - 1),
            QStringLiteral("Chyba pri vytvorení funkcie pre rozdelenie výdavkov !"))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Doklady(nFaktura), QString());
  t.s.AsOwner(QStringLiteral("UPDATE ksz.funkcie SET cislo_funkcie = 141 WHERE cislo_funkcie = 9141"));
  EXPECT_TRUE(funkcia142()) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Doklady(nFaktura),
            QStringLiteral("Preúčtovanie 20% (%1)|2026-06-10|Základ - 20%:-:-40.00:V01 Základ - 20%:-:40.00:V99 "
                           "DPH - 20%:-:-8.00:V20 DPH - 20%:-:8.00:V99")
                .arg(GetReferSubjektu(nFaktura).trimmed()));
}
