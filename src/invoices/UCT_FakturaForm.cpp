/*
 * Holds what the invoice forms have in common: the rows of sums and dates, the handlers of the
 * editors, the filters of the lookups and the locking of a saved document. The layout methods must
 * run before Pripoj, which ends by writing the currency into labels that RozlozSumy has found.
 * FRezim drives the locking through PovolHlavicku. sStrana chooses the behaviour: when it is
 * empty, the form pairs no payments and does not check the VAT closing. Answers about payments,
 * advances and the closing are held in uhrada, zalohy and uzavierka, and count only while their
 * key and the write counters of their tables stay the same.
 */
#include "invoices/UCT_FakturaForm.h"

#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "invoices/UCT_FakturaZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

using namespace SYS_Layout;

TUCT_FakturaForm::TUCT_FakturaForm(std::unique_ptr<TUCT_FakturaZaznam> pZaznam)
    : TSYS_DokladUctForm(nullptr, std::move(pZaznam)) {}

// Field names match in either case, so "ZALOHA" is taken as "zaloha".
bool TUCT_FakturaForm::Je(const QString& sField, const char* sNazov) {
  return sField.compare(QLatin1String(sNazov), Qt::CaseInsensitive) == 0;
}

// Both branches have to fill pFakt and pFaktCM, because the labels of the two rows are found
// through these editors. The two rows start with the same caption; NastavPopisyMeny later puts
// each row's currency into it.
void TUCT_FakturaForm::RozlozSumy(TSYS_FormLayout& l, bool bDPH) {
  TSYS_DBCalcEdit *pFakt = nullptr, *pFaktCM = nullptr;
  if (bDPH)
    l.Row("Fakturovaná suma:", Calc("fakt_suma").ReadOnly().Do(pFakt), "Z toho suma DPH:",
          Calc("suma_dph").ReadOnly(), "Suma záloh:", Calc("zaloha_suma").ReadOnly(), "Suma:", Calc("suma").ReadOnly())
        .Row("Fakturovaná suma:", Calc("fakt_suma_cm").ReadOnly().Do(pFaktCM), "Z toho suma DPH:",
             Calc("suma_dph_cm").ReadOnly(), "Suma záloh:", Calc("zaloha_suma_cm").ReadOnly(), "Suma:",
             Calc("suma_cm").ReadOnly());
  else
    l.Row("Fakturovaná suma:", Calc("fakt_suma").ReadOnly().Do(pFakt), "Suma záloh:", Calc("zaloha_suma").ReadOnly(),
          "Suma:", Calc("suma").ReadOnly())
        .Row("Fakturovaná suma:", Calc("fakt_suma_cm").ReadOnly().Do(pFaktCM), "Suma záloh:",
             Calc("zaloha_suma_cm").ReadOnly(), "Suma:", Calc("suma_cm").ReadOnly());
  // Unlike the sums above, the two unpaid amounts are not made read-only here.
  l.Row("Neuhradené:", Calc("neuhr_suma").Do(DBNeuhr_suma), "Neuhradené v mene:",
        Calc("neuhr_suma_cm").Do(DBNeuhr_suma_cm));
  lblTM = TSYS_FormLayout::Stitok(pFakt);
  lblCM = TSYS_FormLayout::Stitok(pFaktCM);
}

void TUCT_FakturaForm::RozlozDatumy(TSYS_FormLayout& l, bool bPohladavka) {
  // The same four fields carry different captions. For a receivable, d_vyhotovenia is the event
  // date ("prípadu") and d_evidencie the issue date ("vyhotovenia"); otherwise d_vyhotovenia is
  // the issue date and d_evidencie the record date. A handler named after the field therefore
  // serves a different date in each kind of form.
  if (bPohladavka)
    l.Row("Dátum dodania:", Date("d_dodania").Do(DBD_dodania), "- prípadu:", Date("d_vyhotovenia").Do(DBD_vyhotovenia),
          "- vyhotovenia:", Date("d_evidencie").Do(DBD_evidencie), "- splatnosti:",
          Date("d_splatnosti").Do(DBD_splatnosti));
  else
    l.Row("Dátum dodania:", Date("d_dodania").Do(DBD_dodania), "- vyhotovenia:",
          Date("d_vyhotovenia").Do(DBD_vyhotovenia), "- evidencie:", Date("d_evidencie").Do(DBD_evidencie),
          "- splatnosti:", Date("d_splatnosti").Do(DBD_splatnosti));
  l.Row("Text do knihy:", Edit("nazov").Dlzka(50).Do(DBNazov));
}

// The listed editors are shown or hidden together by one code of the year, and a field without an
// editor is passed over. The invoice account follows IsPU instead, whatever that code says. The
// result tells the caller which way the code went.
bool TUCT_FakturaForm::ZobrazPodlaRoka(const QStringList& aHlavicka, const QStringList& aRiadok) {
  const bool bKV = GetKodKV(QStringLiteral("ANONIE")) == QLatin1String("A");
  for (const QString& s : aHlavicka)
    if (QWidget* p = EditorPola(Hlavicka, s))
      TSYS_FormLayout::Zobraz(p, bKV);
  for (const QString& s : aRiadok)
    if (QWidget* p = EditorPola(Polozka, s))
      TSYS_FormLayout::Zobraz(p, bKV);
  TSYS_FormLayout::Zobraz(DBUcet_faktury_refer, SYS_Global->IsPU());
  return bKV;
}

// The code goes together with its refer and nazov; clearing only the first would leave the line
// showing a VAT code it no longer has.
void TUCT_FakturaForm::OverRokDPH(const QDate& dDPH) {
  if (!KontrolaRokaDPH(dDPH, false))
    for (const char* s : {"sadzba", "sadzba_refer", "sadzba_nazov"})
      Polozka.FieldByName(s).Clear();
}

// Returns true when the field was one of its own, so a caller can go on to other filters on false.
bool TUCT_FakturaForm::FiltrZalohy(const QString& sField) {
  if (Je(sField, "povodna_faktura")) {
    SetPredchadzajuce();
  } else if (Je(sField, "zaloha")) {
    SetPredchadzajuce();
    // Offers advances of this side, currency and partner whose drawn amount differs from their
    // total. With suma 100, one with suma_cerp 40 is offered and one with 100 is not; a null
    // suma_cerp counts as 0. The values are bound as the lookup opens, so partner and currency
    // have to be chosen first.
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.zalohy z WHERE z.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND z.typ = :zal_typ AND coalesce(z.suma, 0) <> "
                                     "coalesce(z.suma_cerp, 0) AND z.mena = :zal_mena AND z.partner = :zal_partner)"),
                      {{QStringLiteral("zal_typ"), sStrana},
                       {QStringLiteral("zal_mena"), Hlavicka.FieldByName("mena").AsInteger()},
                       {QStringLiteral("zal_partner"), Hlavicka.FieldByName("partner").AsInteger()}});
  } else {
    return false;
  }
  return true;
}

void TUCT_FakturaForm::Pripoj() {
  const auto pri = [this](TSYS_DataSet& ds, const char* sPole, void (TUCT_FakturaForm::*f)()) {
    TSYS_FieldLink::OnLeave(ds, QString::fromLatin1(sPole), this, [this, f] { (this->*f)(); });
  };
  pri(Hlavicka, "parznak", &TUCT_FakturaForm::DBParznakExit);
  pri(Hlavicka, "d_dodania", &TUCT_FakturaForm::DBD_dodaniaExit);
  pri(Hlavicka, "d_evidencie", &TUCT_FakturaForm::DBD_evidencieExit);
  pri(Hlavicka, "d_vyhotovenia", &TUCT_FakturaForm::DBD_vyhotoveniaExit);
  // Quantity and both unit prices share one handler, as the line's amount depends on each of them.
  for (const char* s : {"mnozstvo", "jedn_cena", "jedn_cena_cm"})
    pri(Polozka, s, &TUCT_FakturaForm::DBMnozstvoExit);
  // sStrana must be set before Pripoj is called, because the record receives it here, ahead of
  // FormCreate.
  ZaznamFaktury().sParovanie = sStrana;
  FormCreate();
  NastavPopisyMeny(SYS_Global->GetHlavnaMena());
}

void TUCT_FakturaForm::StrankyPohladavky(const char* sDoplnenie) {
  QWidget* pDoplnujuce = TSYS_FormLayout::Page(MainPageControl, QStringLiteral("tsDoplnujuce"),
                                               QStringLiteral("Doplňujúce údaje"));
  // These rows edit the partner's data kept in the document's own header, so a change here applies
  // to this document and not to the partner's record.
  TSYS_FormLayout(pDoplnujuce, Hlavicka, &ZaznamHlavicky)
      .Row("Obchodný názov:", Edit("p_nazov").Dlzka(255))
      .Row("", Edit("p_nazov2").Dlzka(255))
      .Row("Ulica:", Edit("p_adresa").Dlzka(40))
      .Row("PSČ a obec:", Edit("p_psc").Dlzka(5), Edit("p_obec").Dlzka(40))
      .Row("IČO:", Edit("p_ico").Dlzka(10), "DIČ/RČ:", Edit("p_dic").Dlzka(14), "IČ DPH:", Edit("p_icdph").Dlzka(14))
      .Row(sDoplnenie, Memo("dopln"))
      .Row("Spôsob úhrady:", Lookup("sposob_uhr_refer"), Lookup("sposob_uhr_nazov"))
      .Row("Penalizácia (denne):", Calc("penal"));
  TSYS_FormLayout::KeepToTop(pDoplnujuce);
  QWidget* pTexty = TSYS_FormLayout::Page(MainPageControl, QStringLiteral("tsTexty"), QStringLiteral("Texty faktúry"));
  TSYS_FormLayout(pTexty, Hlavicka, &ZaznamHlavicky)
      .Row("Text pred riadkami:", Lookup("text_pred_refer"))
      .Row("", Memo("text_pred_memo"))
      .Row("Text za riadkami:", Lookup("text_za_refer"))
      .Row("", Memo("text_za_memo"));
}

// The cast is unchecked. It holds because the constructor accepts nothing but a
// TUCT_FakturaZaznam.
TUCT_FakturaZaznam& TUCT_FakturaForm::ZaznamFaktury() { return static_cast<TUCT_FakturaZaznam&>(Zaznam()); }

// With main currency EUR and sMena "CZK" the captions become "Fakturovaná suma EUR:" and
// "Fakturovaná suma CZK:". Both labels are used without a test, so RozlozSumy must have run.
void TUCT_FakturaForm::NastavPopisyMeny(const QString& sMena) {
  lblTM->setText(QStringLiteral("Fakturovaná suma ") + SYS_Global->GetHlavnaMena() + QLatin1Char(':'));
  lblCM->setText(QStringLiteral("Fakturovaná suma ") + sMena + QLatin1Char(':'));
  NastavStlpceMeny(sMena, DBJedn_cena, DBJedn_cena_cm, DBSuma_r, DBSuma_r_cm);
}

// In single-entry books a payment counts the lines as they were: they stay.
bool TUCT_FakturaForm::FCanEdit(bool bPolozka) {
  // This asks JeUhradaFaktury directly and not the held answer, and it sets the message before
  // refusing so that the caller has a reason to show.
  if (bPolozka && SYS_Global->IsJU() && JeUhradaFaktury(nCislo_subjektu)) {
    sCanEditMessage = QStringLiteral("Faktúra už bola uhradená, riadky dokladu sa nedajú opravovať ! Pred opravou "
                                     "riadkov treba vymazať všetky úhrady dokladu !");
    return false;
  }
  return sStrana.isEmpty() || StrazRozuctovaneho(bPolozka);
}

bool TUCT_FakturaForm::FAfterUpdate() {
  // With a side set, pairing takes the place of the base class's FAfterUpdate, which is then not
  // called from here.
  if (!(sStrana.isEmpty() ? TSYS_DokladUctForm::FAfterUpdate() : ParujPoUlozeni(sStrana)))
    return false;
  // The save may just have paired a payment, so the next question has to be asked anew.
  uhrada.reset();
  return true;
}

// The sum serves as a stamp. As the counters only go up, a write to one of the tables changes it:
// 3 and 5 give 8, and one more write to the second gives 9.
quint64 TUCT_FakturaForm::Zapisy(const QList<const char*>& aTabulky) {
  quint64 n = 0;
  for (const char* s : aTabulky)
    n += SYS_ConnectionForm->SQLConnect.WriteSerial(s);
  return n;
}

// The test of d comes first, as the other two read through it.
bool TUCT_FakturaForm::Plati(const std::optional<TDrzane>& d, const QVariantList& kluc) {
  return d && d->kluc == kluc && d->nZapisy == Zapisy(d->aTabulky);
}

// The stamp is taken at the moment of this call, so it belongs right after the read whose answer
// it keeps.
TUCT_FakturaForm::TDrzane TUCT_FakturaForm::Drz(const QVariantList& kluc, const QList<const char*>& aTabulky, bool bJe) {
  return {kluc, aTabulky, Zapisy(aTabulky), bJe};
}

// After a save the window's notices keep their answers: the period read of the
// document's first VAT record, sent after the commit with them, tells it too. A
// document without a VAT record, or asked otherwise, reads it on its own.
bool TUCT_FakturaForm::JeUhradaDokladu() {
  if (Plati(uhrada, {nCislo_subjektu}))
    return uhrada->bJe;
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  if (bVizualny && nCislo_subjektu > 0 && c.KeepsAnswers() && !c.InTransaction()) {
    const TSYS_Result r = c.Exec(CitanieObdobiaDokladu(nCislo_subjektu));
    // Without a row or without this column the method falls through to JeUhradaFaktury. That
    // answer is not held, so the next call asks again.
    if (const int nStlpec = r.Column(QStringLiteral("kolmar_uhrada")); r.RowCount() > 0 && nStlpec >= 0) {
      uhrada = Drz({nCislo_subjektu}, {"uhrady"}, r.Value(0, nStlpec).toBool());
      return uhrada->bJe;
    }
  }
  return JeUhradaFaktury(nCislo_subjektu);
}

// Its VAT records, and the year's VAT period and its closing, written by this session,
// ask it anew; a failed read is asked again.
bool TUCT_FakturaForm::JeDokladPoUzavierkeDPH() {
  // The key is only the document's number; changes to the same document are noticed through the
  // write counters of the four tables named below.
  if (Plati(uzavierka, {nCislo_subjektu}))
    return uzavierka->bJe;
  const bool bJe = JePoUzavierkeDPH(nCislo_subjektu);
  if (SYS_Error->Failed())
    uzavierka.reset();
  else
    uzavierka = Drz({nCislo_subjektu}, {"suma_dph", "lokal_param", "global_param", "uzavierky"}, bJe);
  return bJe;
}

// Loading the same document again leaves the key unchanged and, without writes, the stamps too, so
// the old answers would still count. Dropping them makes a reload read the database.
void TUCT_FakturaForm::ZabudniDrzane() {
  uhrada.reset();
  zalohy.reset();
  uzavierka.reset();
}

bool TUCT_FakturaForm::FReset(int nZlozka, const QString& sRokZaznamu) {
  // Cleared before the base call, so that whatever the base asks on its way gets a fresh answer.
  ZabudniDrzane();
  return TSYS_DokladUctForm::FReset(nZlozka, sRokZaznamu);
}

bool TUCT_FakturaForm::FRetrieve(int npCS) {
  ZabudniDrzane();
  return TSYS_DokladUctForm::FRetrieve(npCS);
}

bool TUCT_FakturaForm::FAfterReset() {
  // An earlier document may have left the currency lookup disabled, by its first line or as a
  // saved document; a new one has to be able to choose.
  EnableCiselnik(DBMena_refer);
  NastavPopisyMeny(SYS_Global->GetHlavnaMena());
  return true;
}

bool TUCT_FakturaForm::FRezim(const QString& sRezim) {
  if (sRezim == QLatin1String("B"))
    NastavPopisyMeny(Hlavicka.FieldByName(QStringLiteral("mena_refer")).AsString());
  // The payment state is judged by the amounts in the document's currency, not by those in the
  // main one.
  lblStavUhrady->setText(TUCT_FakturaZaznam::StavUhrady(Hlavicka.FieldByName(QStringLiteral("suma_cm")).AsCurrency(),
                                                        Hlavicka.FieldByName(QStringLiteral("neuhr_suma_cm")).AsCurrency(),
                                                        sRezim == QLatin1String("I")));
  // Only forms with a side pass on the check of the VAT closing. The result is true just when the
  // whole header was locked, and the editor below then stays disabled as well.
  const bool bZamknute = PovolHlavicku(sRezim, EditoryHlavicky(), !sStrana.isEmpty());
  // Only a saved corrective document may be marked as an unrecoverable claim.
  if (DBNevymahatelna)
    DBNevymahatelna->setEnabled(sRezim != QLatin1String("I") && !bZamknute &&
                                Hlavicka.FieldByName(QStringLiteral("opravny")).AsString() == QLatin1String("A"));
  return true;
}

bool TUCT_FakturaForm::FAcceptHlavicka(TSYS_DataSet&) { return true; }

// A copy takes neither the drawing of an advance nor the rounding, which belong to this document.
bool TUCT_FakturaForm::FAcceptPolozka(TSYS_DataSet& QP) { return TUCT_FakturaZaznam::KopirovatRiadok(QP); }

// Once a line is started the currency is fixed; a shown form whose lines may draw an
// advance tells of the partner's undrawn ones, read once for the record shown.
bool TUCT_FakturaForm::FBeforeResetPolozka() {
  if (!bVizualny)
    return true;
  DisableCiselnik(DBMena_refer);
  if (!DBZaloha_refer || sStrana.isEmpty())
    return true;
  // Partner and currency form the key, so changing either one asks again. Their order has to match
  // the arguments of the read below.
  const QVariantList kluc{Hlavicka.FieldByName(QStringLiteral("partner")).AsInteger(),
                          Hlavicka.FieldByName(QStringLiteral("mena")).AsInteger()};
  bool bJe = false;
  if (Plati(zalohy, kluc)) {
    bJe = zalohy->bJe;
  } else {
    bJe = JeNevycerpanaZaloha(kluc[0].toInt(), kluc[1].toInt(), sStrana);
    // A failed read is asked again at the next line.
    if (SYS_Error->Failed())
      zalohy.reset();
    else
      zalohy = Drz(kluc, {"zalohy"}, bJe);
  }
  // A held answer saves the read but not the notice, which is given again at each new line. It
  // never stops the line: the method returns true on every path.
  if (bJe)
    SYS_Error->SetInfo(QStringLiteral("Pre tohto partnera existujú nevyčerpané zálohy !"));
  return true;
}

void TUCT_FakturaForm::VFocus() {
  // The currency lookup is open only until the document is saved or has a line. After that the
  // focus goes to the bank account, or to the partner on a form without one; if that lookup is
  // disabled too, the focus stays where it was.
  if (IsCiselnikEnabled(DBMena_refer))
    VSetFocus(DBMena_refer);
  else if (TSYS_ButtonEdit* p = DBUcet_banky_refer ? DBUcet_banky_refer : DBPartner_refer; IsCiselnikEnabled(p))
    VSetFocus(p);
}

void TUCT_FakturaForm::VFocusPolozka() { VSetFocus(DBText_r); }

QLabel* TUCT_FakturaForm::PridajStavUhrady(QGridLayout* pGrid, QWidget* pNeuhradene, QWidget* pRodic) {
  int nRiadok = 0, nStlpec = 0, nRiadkov = 0, nStlpcov = 0;
  // pNeuhradene must already be in pGrid, since its cell decides where the rest goes.
  pGrid->getItemPosition(pGrid->indexOf(pNeuhradene), &nRiadok, &nStlpec, &nRiadkov, &nStlpcov);
  // The widget is taken out and added again to bring it down to one cell, which frees the columns
  // to its right. From column 3, the caption goes to column 4 and the state to column 5 and on to
  // the grid's edge. removeWidget does not delete the widget.
  pGrid->removeWidget(pNeuhradene);
  pGrid->addWidget(pNeuhradene, nRiadok, nStlpec);
  pGrid->addWidget(new QLabel(QStringLiteral("Stav úhrady:"), pRodic), nRiadok, nStlpec + 1);
  auto* pStav = new QLabel(pRodic);
  pStav->setObjectName(QStringLiteral("lblStavUhrady"));
  pGrid->addWidget(pStav, nRiadok, nStlpec + 2, 1, -1);
  return pStav;
}

// Waiting payments of the partner with the document's symbol are offered one by one.
bool TUCT_FakturaForm::ParujPoUlozeni(const QString& sTyp) {
  if (!bVizualny)
    return true;
  const int nVysledok = ParujUhrady(*this, sTyp);
  // A result of 2 also counts as success but asks for the header to be read again; 0 is the
  // failure that FAfterUpdate passes on.
  if (nVysledok == 2)
    bRefreshHlavicka = true;
  return nVysledok != 0;
}

bool TUCT_FakturaForm::PovolHlavicku(const QString& sRezim, const QList<QWidget*>& aEditory, bool bUzavierka) {
  // Everything is opened first and then narrowed step by step, because the same editors served the
  // previous document. A new document keeps them all open. A saved one with a paired payment loses
  // currency, partner and symbol but still returns false; only the full lock returns true.
  PovolEditory(aEditory, true);
  if (sRezim == QLatin1String("I"))
    return false;
  DisableCiselnik(DBMena_refer);
  // A form used from code asks the database nothing for its editors (its first
  // show runs the mode again).
  if (!bVizualny)
    return false;
  // A paired payment keeps the partner and the symbol it was paired by.
  if (JeUhradaDokladu())
    PovolEditory({DBPartner_refer, DBPartner_nazov, DBParznak}, false);
  // The state "R" is tested first, so the closing is asked only for a document that is not locked
  // already.
  if (bUzavierka && (Hlavicka.FieldByName(QStringLiteral("stav")).AsString() == QLatin1String("R") ||
                     JeDokladPoUzavierkeDPH())) {
    PovolEditory(aEditory, false);
    return true;
  }
  return false;
}

// The order of aCiselniky matters: its first lookup is the one a closed period locks, and the
// others are those that IsJU locks.
void TUCT_FakturaForm::PovolPolozku(const QString& sRezim, const QList<TSYS_ButtonEdit*>& aCiselniky,
                                    const QList<QWidget*>& aSumy, bool bCerpanie) {
  const auto povol = [](const QList<TSYS_ButtonEdit*>& a, bool b) {
    for (TSYS_ButtonEdit* p : a)
      b ? EnableCiselnik(p) : DisableCiselnik(p);
  };
  // This is the only step that can enable anything. The later ones only disable, so none of them
  // reopens what a drawn advance has locked.
  povol(aCiselniky, !bCerpanie);
  for (QWidget* p : aSumy)
    p->setEnabled(!bCerpanie);
  // The period labels are read once the form is shown.
  if (sRezim != QLatin1String("I") && bVizualny && !lblUzavrete->text().isEmpty()) {
    povol({aCiselniky.value(0)}, false);
    DBSuma_r->setEnabled(false);
    DBSuma_r_cm->setEnabled(false);
  }
  if (SYS_Global->IsJU())
    povol(aCiselniky.mid(1), false);
}

// Like FiltrZalohy, returns true only for a field it knows. The activities offered are those
// assigned to the line's unit, so the unit has to be chosen before the activity.
bool TUCT_FakturaForm::FiltrPolozky(const QString& sField, const QString& sTypKontacie) {
  if (Je(sField, "okruh")) {
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.utvary_polozka u WHERE u.okruh = "
                                     "subjekty.cislo_subjektu AND u.cislo_subjektu = :okruh_utvar)"),
                      {{QStringLiteral("okruh_utvar"), Polozka.FieldByName(QStringLiteral("utvar")).AsInteger()}});
  } else if (Je(sField, "ucet") || Je(sField, "ucet_faktury")) {
    // Leaves out accounts whose fourth to sixth characters are dots: "321..." is not offered,
    // "321100" is.
    AddFilterCiselnik(QStringLiteral(" AND substr(subjekty.refer, 4, 3) <> '...'"));
  } else if (Je(sField, "kontacia")) {
    // A template with a null typ is offered whatever sTypKontacie is; one with a different typ is
    // not.
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.kontacia_hlavicka k WHERE k.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND coalesce(k.typ, '') IN (:kont_typ, ''))"),
                      {{QStringLiteral("kont_typ"), sTypKontacie}});
  } else {
    return false;
  }
  return true;
}

bool TUCT_FakturaForm::FiltrPolozkyPohladavky(const QString& sField, const QDate& dSadzby) {
  // The shared filters are tried first, with templates of typ "V"; only the VAT code is added
  // here.
  if (FiltrPolozky(sField, QStringLiteral("V")))
    return true;
  if (Je(sField, "sadzba")) {
    // The two names passed to PonukaKodovDPH must be the same as those bound below. dSadzby is the
    // date for which codes are offered, and rtrim lets the comparison ignore trailing blanks in
    // refer.
    AddFilterCiselnik(PonukaKodovDPH(QStringLiteral("sadzba_strana"), QStringLiteral("sadzba_datum")) +
                          QStringLiteral(" AND rtrim(subjekty.refer) <> '116'"),
                      {{QStringLiteral("sadzba_strana"), QStringLiteral("VYS")}, {QStringLiteral("sadzba_datum"), dSadzby}});
  } else {
    return false;
  }
  return true;
}
