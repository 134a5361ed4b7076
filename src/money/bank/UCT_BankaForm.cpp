/*
 * Builds the bank statement form and decides which line editors are open, by the operation code,
 * the pairing and the VAT closing. The constructor lays out the header, the two balance panels and
 * the line grid, connects the field events and finishes with FormCreate. After that FRezim and
 * FRezimPolozka set the editors for each mode, and ZmenaOperacie adjusts a line when its operation
 * changes. Two cached values, the statement's opening balance and the account's transaction flag,
 * remember what they were read for and are dropped by FZaznamZobrazeny.
 */
#include "money/bank/UCT_BankaForm.h"

#include "accounting/documents/UCT_Kurz.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Operacia.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "accounting/rules/UCT_StavPenazi.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>

using namespace SYS_Layout;

namespace {

const TSYS_ComboColumn& KodyKV() {
  // The list is built at the first call and lives until the program ends, so the returned
  // reference stays valid for the editor that uses it.
  static const TSYS_ComboColumn kody{{{QStringLiteral("XX"), PopisKodKV(QStringLiteral("XX"))},
                                      {QStringLiteral("B3"), PopisKodKV(QStringLiteral("B3"))}}};
  return kody;
}

} // namespace

TUCT_BankaForm::TUCT_BankaForm() : TUCT_PenaznyForm(std::make_unique<TUCT_BankaZaznam>()) {
  setObjectName(QStringLiteral("UCT_BankaForm"));
  setWindowTitle(QStringLiteral("Bankové výpisy"));

  // The header's editors on the left, the two balance panels beside them.
  QHBoxLayout* pRiadok = nullptr;
  // pRiadok and pStav start as null and are filled on the way, the first by this call and the
  // second by Do(pStav) in the layout below. Neither may be used earlier.
  QWidget* pLavy = PanelHlavicky(pRiadok);
  QWidget* pStav = nullptr;
  TSYS_FormLayout hlavny(pLavy, Hlavicka, &ZaznamHlavicky);
  hlavny.Row("Doklad:", Edit("refer").Dlzka(30).Do(DBRefer), "Dátum:", Date("datum").Do(DBDatum))
      .Row("Stav dokladu:", Combo("stav", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu)).ReadOnly().Do(pStav))
      .Row("Text výpisu:", Edit("nazov").Dlzka(50).Do(DBNazov))
      .Row("Dátum kurzu:", Date("datum_kurzu").Do(DBDatum_kurzu), "Mena:", Lookup("mena_refer").ReadOnly())
      .Row("Kurz:", Calc("kurz").Do(DBKurz), "Počet meny:", Calc("pocet_meny").Do(DBPocet_meny));
  pStav->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  pRiadok->addWidget(pLavy, 1);
  const std::array<const char*, 4> aRiadky{"Počiatočný stav", "Vklady (+)", "Výbery (-)", "Konečný stav"};
  pRiadok->addWidget(PanelStavu(tsMain, QStringLiteral("pnlStavVypisu"), QStringLiteral("Stav výpisu"), aRiadky,
                                aStavVypisu, lblMenaVypisu),
                     0, Qt::AlignTop);
  pRiadok->addWidget(PanelStavu(tsMain, QStringLiteral("pnlStavUctu"), QStringLiteral("Stav účtu"), aRiadky, aStavUctu,
                                lblMenaUctu),
                     0, Qt::AlignTop);

  // DBSuma_r and DBSuma_r_cm carry the same caption; the statement's currency decides which of
  // them is typed in.
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("Č.r.:", Edit("riadok").Dlzka(6).Do(DBRiadok), "Dátum obratu:", Date("datum_o").Do(DBDatum_o),
           "Dátum kurzu o.:", Date("datum_kurzu_o").Do(DBDatum_kurzu_o))
      .Row("Text riadku:", Lookup("text_r"))
      .Row("Op.:", Edit("operacia").Dlzka(1).Ponuka(KodyOperacii(), QStringLiteral("Op"), PopupOp).Do(DBOperacia),
           "Partner:", Lookup("partner_refer").Do(DBPartner_refer), Lookup("partner_nazov").Do(DBPartner_nazov))
      .Row("Var. symbol:", Edit("parznak").Dlzka(10).Do(DBParznak), "Párový doklad:",
           Lookup("parovy_refer").Do(DBParovy_refer), "Doklad zálohy:", Lookup("zaloha_refer").Do(DBZaloha_refer),
           "Mena čerp.:", Lookup("mena_r_refer").Do(DBMena_r_refer))
      .Row("Kód DPH:", Lookup("sadzba_refer").Do(DBSadzba_refer), "Suma riadku:", Calc("suma_r").Do(DBSuma_r),
           "Suma riadku:", Calc("suma_r_cm").Do(DBSuma_r_cm))
      .Row("Kontácia:", Lookup("kontacia_refer").Do(DBKontacia_refer), "Účet:", Lookup("ucet_refer").Do(DBUcet_refer),
           "Útvar:", Lookup("utvar_refer").Do(DBUtvar_refer), "Okruh:", Lookup("okruh_refer").Do(DBOkruh_refer))
      .Row("Kód KV:", Combo("kod_kv", KodyKV()).Do(DBKod_kv), "Typ transakcie:",
           Combo("typ_transakcie", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypTransakcie))
               .Do(edtTypTransakcie));
  lblKodKV = TSYS_FormLayout::Stitok(DBKod_kv);

  // Columns with width 0 and no heading take no room in the grid but keep their fields among its
  // columns.
  StlpceRiadkov({{"riadok", "R.", 30},
                 {"datum_o", "Dátum obr.", 70},
                 {"datum_kurzu_o", "Dátum kurzu", 70},
                 {"text_r", "Text riadku", 160},
                 {"operacia", "O.", 25},
                 {"partner_refer", "Partner", 70},
                 {"partner_nazov", "", 0},
                 {"partner_skrateny", "", 0},
                 {"parznak", "Var. symbol", 80},
                 {"parovy_refer", "Párový", 80},
                 {"sadzba_refer", "Kód", 40},
                 {"mena_r_refer", "Mena čerp.", 50},
                 {"suma_r", "Suma riadku", 90},
                 {"dph", "DPH", 80},
                 {"suma_r_cm", "Suma riadku v CM", 90},
                 {"dph_cm", "DPH v CM", 80},
                 {"kontacia_refer", "Kontácia", 60},
                 {"ucet_refer", "Účet", 60},
                 {"utvar_refer", "Útvar", 50},
                 {"okruh_refer", "Okruh", 50},
                 {"ucet_nazov", "", 0},
                 {"kod_kv", "Kód KV", 45},
                 {"typ_transakcie", "Typ transakcie", 90}});

  TSYS_FieldLink::OnChange(Polozka, QStringLiteral("operacia"), this, [this] { DBOperaciaChange(); });
  PripojSymbol();
  // The two dates react on leaving the editor and not on each change, so a half-typed date is
  // never taken over as a rate date.
  TSYS_FieldLink::OnLeave(Polozka, QStringLiteral("datum_o"), this, [this] { DBDatum_oExit(); });
  TSYS_FieldLink::OnLeave(Polozka, QStringLiteral("datum_kurzu_o"), this, [this] { DBDatum_kurzu_oExit(); });
  // This has to be the last step, since FormCreate shows or hides DBKod_kv, which must exist by
  // then. Called from a constructor, it runs this class's version even if a derived form overrides
  // it.
  FormCreate();
}

// The cast is unchecked and holds because the constructor hands the base a TUCT_BankaZaznam.
// Giving the form another record class would break it.
TUCT_BankaZaznam& TUCT_BankaForm::Vypis() { return static_cast<TUCT_BankaZaznam&>(Zaznam()); }

void TUCT_BankaForm::FormCreate() {
  TUCT_PenaznyForm::FormCreate();
  // The editor for the control statement code appears only when the setting "ANONIE" is "A". The
  // setting is read once, as the form is created.
  const bool bKV = GetKodKV(QStringLiteral("ANONIE")) == QLatin1String("A");
  TSYS_FormLayout::Zobraz(DBKod_kv, bKV);
}

void TUCT_BankaForm::NastavMenu() {
  const QString sHlavna = SYS_Global->GetHlavnaMena();
  const QString sMena = Hlavicka.FieldByName(QStringLiteral("mena_refer")).AsString().trimmed();
  // In each label pair index 0 stands for the main currency and index 1 for the statement's own.
  for (QLabel* p : {lblMenaVypisu[0], lblMenaUctu[0]})
    p->setText(sHlavna);
  for (QLabel* p : {lblMenaVypisu[1], lblMenaUctu[1]})
    p->setText(sMena);
  // A statement in the main currency is typed in it; any other in its own currency.
  NastavSumyRiadku();
}

void TUCT_BankaForm::ObnovStavy() {
  // The account's balance is read again at each call, while the statement's is put together from
  // the cached opening balance and the sums in the header.
  ZobrazStav(aStavUctu, GetStavBankovehoUctu(nCislo_zlozky), false);
  ZobrazStav(aStavVypisu, StavVypisu(), false);
}

// Only the opening balance is taken from GetStavVypisu; receipts and payments come from the
// header, so they follow it without another query. An opening balance of 1000.00 with receipts of
// 250.00 and payments of 80.00 closes at 1170.00. A statement still being inserted closes at its
// opening balance.
TUCT_StavPenazi TUCT_BankaForm::StavVypisu() {
  const int nUcet = Hlavicka.FieldByName(QStringLiteral("ucet")).AsInteger();
  const QDate dDatum = Hlavicka.FieldByName(QStringLiteral("datum")).AsDate();
  // The opening balance depends on the statement, its account and its date, so a change in any of
  // the three forces a new read.
  if (!oPocStavVypisu || oPocStavVypisu->nVypis != nCislo_subjektu || oPocStavVypisu->nUcet != nUcet ||
      oPocStavVypisu->dDatum != dDatum) {
    const TUCT_StavPenazi st = GetStavVypisu(nCislo_subjektu);
    oPocStavVypisu = TPocStavVypisu{nCislo_subjektu, nUcet, dDatum, st.nPocStavTM, st.nPocStavCM};
  }
  TUCT_StavPenazi st;
  st.nPocStavTM = oPocStavVypisu->nTM;
  st.nPocStavCM = oPocStavVypisu->nCM;
  // A statement not yet stored has no sums of its own.
  if (nCislo_subjektu > 0 && Hlavicka.State() != TDataSetState::Insert) {
    const auto suma = [this](const char* s) { return Hlavicka.FieldByName(QString::fromLatin1(s)).AsCurrency(); };
    st.nPrijemTM = suma("prijem");
    st.nVydajTM = suma("vydaj");
    st.nPrijemCM = suma("prijem_cm");
    st.nVydajCM = suma("vydaj_cm");
  }
  st.nKonStavTM = st.nPocStavTM + st.nPrijemTM - st.nVydajTM;
  st.nKonStavCM = st.nPocStavCM + st.nPrijemCM - st.nVydajCM;
  return st;
}

// ---- header

bool TUCT_BankaForm::FCanEdit(bool bPolozka) {
  (void)bPolozka;
  // State "R" locks the header and the lines alike, which is why the parameter is ignored. The
  // reason is left in sCanEditMessage and not shown here.
  if (Hlavicka.FieldByName(QStringLiteral("stav")).AsString() != QLatin1String("R"))
    return true;
  sCanEditMessage = QStringLiteral("Doklad už bol účtovaný, nedá sa opravovať ! Pred opravou doklad najskôr stornujte !");
  return false;
}

bool TUCT_BankaForm::FRezim(const QString& sRezim) {
  if (sRezim == QLatin1String("B")) {
    // Once the statement is past the VAT closing its date may no longer move, or it would leave
    // the period it was reported in.
    DBDatum->setEnabled(!JePoUzavierkeDPH(nCislo_subjektu));
    DBDatum_kurzu->setEnabled(false);
    NastavMenu();
  } else if (sRezim == QLatin1String("I")) {
    // The date is enabled explicitly, because a closed statement shown before may have left the
    // editor disabled.
    DBRefer->setEnabled(true);
    DBDatum->setEnabled(true);
  }
  return true;
}

bool TUCT_BankaForm::FAcceptPolozka(TSYS_DataSet&) { return true; }
void TUCT_BankaForm::VFocusPolozka() { VSetFocus(DBDatum_o); }

// ---- lines

bool TUCT_BankaForm::FRezimPolozka(const QString& sRezim) {
  const QList<QWidget*> aUctovanie{DBSadzba_refer, DBKontacia_refer, DBUcet_refer, DBUtvar_refer, DBOkruh_refer};
  const QList<QWidget*> aSumy{DBSuma_r, DBSuma_r_cm};
  const bool bJU = SYS_Global->IsJU();
  // Mode "B" first opens the common editors and then narrows them by operation, pairing and VAT
  // closing. The order matters: a restriction placed before the general opening would be undone by
  // it. The operation itself stays locked here and can be chosen only in mode "I".
  if (sRezim == QLatin1String("B")) {
    if (bVizualny)
      ObnovStavy();
    PovolEditory({DBRiadok, DBOperacia}, false);
    PovolEditory({DBPartner_refer, DBPartner_nazov, DBParznak, DBSuma_r, DBSuma_r_cm, edtTypTransakcie}, true);
    PovolEditory(aUctovanie, true);
    PovolEditory({DBMena_r_refer, DBParovy_refer, DBZaloha_refer}, false);
    const QString sOp = Polozka.FieldByName(QStringLiteral("operacia")).AsString().trimmed();
    // Plain receipts and payments keep the accounting editors open and may also be paired. "S" and
    // "T" lose partner, symbol, accounting and amounts. For the other operations accounting is
    // closed, with the pairing pick open for payments of documents and the currency pick for "R"
    // and "Z".
    if (sOp == QLatin1String("+") || sOp == QLatin1String("-")) {
      EnableCiselnik(DBParovy_refer);
    } else if (sOp == QLatin1String("S") || sOp == QLatin1String("T")) {
      PovolEditory({DBParznak, DBPartner_refer, DBPartner_nazov}, false);
      PovolEditory(aUctovanie, false);
      PovolEditory(aSumy, false);
    } else {
      PovolEditory(aUctovanie, false);
      if (JeOperaciaUhrady(sOp))
        EnableCiselnik(DBParovy_refer);
      else if (sOp == QLatin1String("R") || sOp == QLatin1String("Z"))
        EnableCiselnik(DBMena_r_refer);
    }
    // The "Z" compared here is the typ of the paired document, not the operation "Z" handled
    // above. The pair's number is tested first, so an unpaired line causes no lookup.
    const int nParovy = Polozka.FieldByName(QStringLiteral("parovy")).AsInteger();
    if (JeOperaciaUhrady(sOp) && nParovy > 0 &&
        GetTriedaVarS(GetTriedaSubjektu(nParovy), nParovy, QStringLiteral("typ")) == QLatin1String("Z"))
      EnableCiselnik(DBMena_r_refer);
    // The text of lblUzavrete serves as the flag for a closed line. The test comes after the
    // operation rules so that none of them can reopen the VAT code or the amounts.
    if (lblUzavrete && !lblUzavrete->text().isEmpty()) {
      DisableCiselnik(DBSadzba_refer);
      PovolEditory(aSumy, false);
    }
    UctovanieJU(sOp);
  } else if (sRezim == QLatin1String("I")) {
    // The operation is not known yet on a new line, so nearly everything is open; ZmenaOperacie
    // does the first narrowing once it is chosen.
    PovolEditory({DBRiadok, DBOperacia, DBParznak, DBPartner_refer, DBPartner_nazov, DBSuma_r, DBSuma_r_cm,
                  edtTypTransakcie},
                 true);
    PovolEditory(aUctovanie, true);
    PovolEditory({DBMena_r_refer, DBParovy_refer, DBZaloha_refer}, false);
    if (bJU)
      DisableCiselnik(DBKontacia_refer);
  }
  return true;
}

void TUCT_BankaForm::ZmenaOperacie(const QString& sOp, bool) {
  // An amount paired under the previous operation no longer applies.
  Polozka.FieldByName("suma_paruj").SetAsCurrency(Currency());
  // A payment operation drops the symbol and partner entered for the previous one.
  // partner_skrateny is cleared separately because AfterCiselnik also fills it separately from the
  // link.
  if (JeOperaciaUhrady(sOp)) {
    Polozka.FieldByName("parznak").Clear();
    SetOdkaz(Polozka, QStringLiteral("partner"), 0);
    Polozka.FieldByName("partner_skrateny").Clear();
  }
  // This is the same rule for "R" and "Z" as in FRezimPolozka, and the two have to stay in step,
  // otherwise the editor would change its state when the line is shown again.
  PovolEditory({DBMena_r_refer}, sOp == QLatin1String("R") || sOp == QLatin1String("Z"));
  // On a transaction account the operation "V" gives type "V" and any other expenditure "P".
  // Receipts and lines of other accounts keep the type they have.
  if (JeVydavok(sOp) && JeTransakcny())
    Polozka.FieldByName("typ_transakcie").SetAsString(sOp == QLatin1String("V") ? QStringLiteral("V") : QStringLiteral("P"));
}

bool TUCT_BankaForm::JeTransakcny() {
  const int nUcet = Hlavicka.FieldByName(QStringLiteral("ucet")).AsInteger();
  // The answer is kept per account, so repeated changes of operation do not ask again until the
  // header's account changes.
  if (!oTransakcny || oTransakcny->first != nUcet)
    oTransakcny = std::pair{nUcet, JeTransakcnyUcet(nUcet)};
  return oTransakcny->second;
}

void TUCT_BankaForm::FZaznamZobrazeny() {
  TUCT_PenaznyForm::FZaznamZobrazeny();
  // The keys alone would not reveal that the data behind them has changed: the same statement,
  // account and date can have another opening balance after a reload. Each newly shown record
  // therefore starts with empty caches.
  oTransakcny.reset();
  oPocStavVypisu.reset();
}

void TUCT_BankaForm::AfterCiselnik(const QString& sField, int nCS) {
  TUCT_PenaznyForm::AfterCiselnik(sField, nCS);
  // The short name is not brought along by the link, so it is fetched for the chosen partner.
  // AfterClearCiselnik removes it again, which keeps the two from drifting apart.
  if (nCS > 0 && Je(sField, "partner"))
    Polozka.FieldByName(QStringLiteral("partner_skrateny")).SetAsString(GetTriedaVarS(11, nCS, QStringLiteral("sknazov")));
}

void TUCT_BankaForm::ParovyVybrany() {
  TUCT_PenaznyForm::ParovyVybrany();
  // Choosing a pair closes the currency pick after the base has done its work; FRezimPolozka opens
  // it for a pair of typ "Z".
  DisableCiselnik(DBMena_r_refer);
}

void TUCT_BankaForm::AfterClearCiselnik(const QString& sField) {
  TUCT_PenaznyForm::AfterClearCiselnik(sField);
  if (Je(sField, "partner"))
    Polozka.FieldByName(QStringLiteral("partner_skrateny")).Clear();
}


void TUCT_BankaForm::DBDatum_oExit() {
  // The turnover date is only a default for the rate date. With an empty rate date, a turnover on
  // 5 March sets 5 March; a rate date of 4 March already entered is kept.
  if (Edituje() && Polozka.FieldByName(QStringLiteral("datum_kurzu_o")).IsNull())
    Polozka.FieldByName(QStringLiteral("datum_kurzu_o")).SetAsDate(Polozka.FieldByName(QStringLiteral("datum_o")).AsDate());
}

void TUCT_BankaForm::DBDatum_kurzu_oExit() {
  if (!bVizualny || !Edituje() || !Vypis().Cudzia())
    return;
  Currency nKurz, nPocet;
  GetKurz(Hlavicka.FieldByName(QStringLiteral("mena")).AsInteger(),
          Polozka.FieldByName(QStringLiteral("datum_kurzu_o")).AsDate(), nKurz, nPocet, false);
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_BankaForm);
