/*
 * Drives the entry of a money document's lines: the operation code decides which editors are open,
 * BeforeCiselnik narrows each pick list to records that suit the line, and AfterCiselnik carries
 * the picked record into it. A typed symbol that finds its invoice takes the same path as a pick
 * from the list. Two flags keep these events apart: bMeniOperaciu is set while the record itself
 * may change the operation, bZadanySymbol while a symbol typed by the user waits to be looked up.
 */
#include "money/UCT_PenaznyForm.h"

#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Operacia.h"
#include "accounting/rules/UCT_StavPenazi.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "money/UCT_PenaznyZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

TUCT_PenaznyForm::TUCT_PenaznyForm(std::unique_ptr<TUCT_PenaznyZaznam> zaznam)
    : TSYS_DokladUctForm(nullptr, std::move(zaznam)) {}

// The cast holds because the constructor accepts no other kind of record.
TUCT_PenaznyZaznam& TUCT_PenaznyForm::Penazny() { return static_cast<TUCT_PenaznyZaznam&>(Zaznam()); }

bool TUCT_PenaznyForm::Je(const QString& sField, const char* sNazov) {
  return sField.compare(QLatin1String(sNazov), Qt::CaseInsensitive) == 0;
}

// Handlers that write to the line ask this first, because editors also change when the form merely
// shows another line.
bool TUCT_PenaznyForm::Edituje() const {
  return Polozka.State() == TDataSetState::Edit || Polozka.State() == TDataSetState::Insert;
}

void TUCT_PenaznyForm::FormCreate() {
  TSYS_DokladUctForm::FormCreate();
  // The rate is the header's own: the statement's or the desk's currency gives it.
  for (QWidget* p : QList<QWidget*>{DBKurz, DBPocet_meny, DBDatum_kurzu})
    p->setEnabled(false);
}

void TUCT_PenaznyForm::FormShow() {
  TSYS_DokladUctForm::FormShow();
  NastavMenu();
  ObnovStavy();
}

bool TUCT_PenaznyForm::FAfterReset() {
  // In the main currency the rate date stays closed, as there is no rate to look up;
  // FBeforeResetPolozka closes it for other currencies too once a line is opened.
  DBDatum_kurzu->setEnabled(Penazny().Cudzia());
  NastavMenu();
  return true;
}

bool TUCT_PenaznyForm::FAfterDeletePolozkaUpdate() {
  // The balances are redrawn only on a visual form.
  if (bVizualny)
    ObnovStavy();
  return true;
}

bool TUCT_PenaznyForm::FBeforeResetPolozka() {
  DBDatum_kurzu->setEnabled(false);
  return true;
}

bool TUCT_PenaznyForm::FAcceptHlavicka(TSYS_DataSet&) { return true; }
void TUCT_PenaznyForm::VFocus() { VSetFocus(DBRefer); }

// Makes the row and the left panel but does not put the panel into the row; the caller does that
// through pRiadok. The layout of tsMain must already be a QBoxLayout.
QWidget* TUCT_PenaznyForm::PanelHlavicky(QHBoxLayout*& pRiadok) {
  pRiadok = new QHBoxLayout;
  qobject_cast<QBoxLayout*>(tsMain->layout())->addLayout(pRiadok);
  auto* pLavy = new QWidget(tsMain);
  pLavy->setObjectName(QStringLiteral("pnlHlavicka"));
  return pLavy;
}

// Column 0 holds the captions and row 0 the currency labels, so aStav[r][s] lies at grid row r +
// 1, column s + 1. For example aStav[3][1] is at row 4, column 2, where ZobrazStav writes
// nKonStavCM. The currency labels are left without text for the caller to fill.
QGroupBox* TUCT_PenaznyForm::PanelStavu(QWidget* pRodic, const QString& sNazov, const QString& sNadpis,
                                        const std::array<const char*, 4>& aRiadky, QLabel* (&aStav)[4][2],
                                        QLabel* (&aMena)[2]) {
  auto* pBox = new QGroupBox(sNadpis, pRodic);
  pBox->setObjectName(sNazov);
  auto* pGrid = new QGridLayout(pBox);
  for (int s = 0; s < 2; ++s) {
    aMena[s] = new QLabel(pBox);
    aMena[s]->setAlignment(Qt::AlignRight);
    pGrid->addWidget(aMena[s], 0, s + 1);
  }
  for (int r = 0; r < 4; ++r) {
    pGrid->addWidget(new QLabel(QString::fromUtf8(aRiadky[r]), pBox), r + 1, 0);
    for (int s = 0; s < 2; ++s) {
      aStav[r][s] = new QLabel(pBox);
      aStav[r][s]->setAlignment(Qt::AlignRight);
      aStav[r][s]->setMinimumWidth(110);
      pGrid->addWidget(aStav[r][s], r + 1, s + 1);
    }
  }
  return pBox;
}

// Row 0 is the opening and row 3 the closing balance; bVydajPrvy swaps the two rows between them.
// It must agree with the order of the captions given to PanelStavu, or outflows would stand beside
// the caption of inflows.
void TUCT_PenaznyForm::ZobrazStav(QLabel* (&aStav)[4][2], const TUCT_StavPenazi& st, bool bVydajPrvy) {
  const Currency aPrijem[2] = {st.nPrijemTM, st.nPrijemCM}, aVydaj[2] = {st.nVydajTM, st.nVydajCM};
  const Currency aSumy[4][2] = {{st.nPocStavTM, st.nPocStavCM},
                                {bVydajPrvy ? aVydaj[0] : aPrijem[0], bVydajPrvy ? aVydaj[1] : aPrijem[1]},
                                {bVydajPrvy ? aPrijem[0] : aVydaj[0], bVydajPrvy ? aPrijem[1] : aVydaj[1]},
                                {st.nKonStavTM, st.nKonStavCM}};
  for (int r = 0; r < 4; ++r)
    for (int s = 0; s < 2; ++s)
      aStav[r][s]->setText(FormatCurr(QStringLiteral("#,##0.00"), aSumy[r][s]));
}

void TUCT_PenaznyForm::StlpceRiadkov(std::initializer_list<TStlpecRiadku> aStlpce) {
  for (const TStlpecRiadku& c : aStlpce) {
    const int n = RDevGrid->AddColumn(QString::fromLatin1(c.sPole), QString::fromUtf8(c.sNadpis), c.nSirka);
    // A column of width 0 is added all the same and then hidden, so it can still be found by its
    // field name and shown later.
    if (c.nSirka == 0)
      RDevGrid->SetColumnVisible(n, false);
  }
}

void TUCT_PenaznyForm::UctovanieJU(const QString& sOp) {
  // Operations P and V keep the editors as DBOperaciaChange left them.
  if (!SYS_Global->IsJU() || sOp == QLatin1String("P") || sOp == QLatin1String("V"))
    return;
  DisableCiselnik(DBKontacia_refer);
  PovolEditory({DBUcet_refer, DBUtvar_refer, DBOkruh_refer}, true);
}

void TUCT_PenaznyForm::DBOperaciaChange() {
  if (!Edituje() || !DBOperacia->isEnabled() || bMeniOperaciu)
    return;
  const QString sOp = Polozka.FieldByName("operacia").AsString().trimmed();
  // The rate, the paired document and the advance were chosen for the old operation, so they do
  // not survive a change of it.
  for (const char* s : {"sadzba", "parovy", "zaloha"})
    SetOdkaz(Polozka, QString::fromLatin1(s), 0);
  Polozka.FieldByName("zal_suma").SetAsCurrency(Currency());
  const bool bPriama = sOp == QLatin1String("+") || sOp == QLatin1String("-");
  PovolEditory({DBSadzba_refer}, bPriama);
  // An indirect operation loses its accounting fields and their editors, + and - get the editors
  // back; with any other code both stay as they were.
  if (JeNepriamaOperacia(sOp)) {
    for (const char* s : {"kontacia", "ucet", "utvar", "okruh"})
      SetOdkaz(Polozka, QString::fromLatin1(s), 0);
    PovolEditory({DBKontacia_refer, DBUcet_refer, DBUtvar_refer, DBOkruh_refer}, false);
  } else if (bPriama) {
    PovolEditory({DBKontacia_refer, DBUcet_refer, DBUtvar_refer, DBOkruh_refer}, true);
  }
  PovolEditory({DBZaloha_refer}, sOp == QLatin1String("S") || sOp == QLatin1String("T"));
  PovolEditory({DBParovy_refer}, JeOperaciaUhrady(sOp) || bPriama);
  ZmenaOperacie(sOp, bPriama);
  // Comes last on purpose: in single-entry books it reopens ucet, utvar and okruh even where the
  // steps above have closed them. The kind is cleared because inflows and outflows choose from
  // different folders.
  if (SYS_Global->IsJU()) {
    SetOdkaz(Polozka, QStringLiteral("ucet"), 0);
    UctovanieJU(sOp);
  }
}

// Builds a condition on the header table of receivables or payables; an empty symbol or a partner
// of 0 adds no restriction.
std::pair<QString, TSYS_Params> TUCT_PenaznyForm::FilterParovych(bool bPohladavky, const QString& sSymbol,
                                                                int nPartner) {
  QString sPodmienky;
  TSYS_Params params;
  if (!sSymbol.isEmpty()) {
    sPodmienky += QStringLiteral(" AND h.parznak LIKE :par_symbol ESCAPE '\\'");
    // The symbol may stand anywhere in the document's: 12 also offers 20120. EscapeLike keeps a
    // typed % or _ literal and relies on the ESCAPE clause above.
    params.Set(QStringLiteral("par_symbol"), QLatin1Char('%') + EscapeLike(sSymbol) + QLatin1Char('%'));
  }
  if (nPartner > 0) {
    sPodmienky += QStringLiteral(" AND h.partner = :par_partner");
    params.Set(QStringLiteral("par_partner"), nPartner);
  }
  // Paid documents are left out only when the setting is N. The test is for a sum other than 0, so
  // negative unpaid sums are still offered.
  if (SYS_Global->GetLokalVar(QStringLiteral("ponukat_uhradene"), SYS_Global->sRok).trimmed() == QLatin1String("N"))
    sPodmienky += QStringLiteral(" AND coalesce(h.neuhr_suma_cm, 0) <> 0");
  return {QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 h WHERE h.cislo_subjektu = subjekty.cislo_subjektu%2)")
              .arg(bPohladavky ? QStringLiteral("ksz.pohladavky_hlavicka") : QStringLiteral("ksz.zavazky_hlavicka"),
                   sPodmienky),
          params};
}

void TUCT_PenaznyForm::PripojSymbol() {
  // textEdited comes from the user's typing and not from text set by the program, so a symbol
  // filled in from a chosen document starts no search.
  connect(DBParznak, &QLineEdit::textEdited, this, [this] { bZadanySymbol = true; });
  TSYS_FieldLink::OnLeave(Polozka, QStringLiteral("parznak"), this, [this] { DBParznakExit(); });
}

// Shows one of the two amount editors, the one in the document's currency, and names that currency
// in its label and in the grid. The columns suma_r_cm and dph_cm must be in the grid before this
// is called.
void TUCT_PenaznyForm::NastavSumyRiadku() {
  const QString sMena = Hlavicka.FieldByName(QStringLiteral("mena_refer")).AsString().trimmed();
  const bool bCudzia = Penazny().Cudzia();
  TSYS_FormLayout::Zobraz(DBSuma_r, !bCudzia);
  TSYS_FormLayout::Zobraz(DBSuma_r_cm, bCudzia);
  if (QLabel* p = TSYS_FormLayout::Stitok(bCudzia ? DBSuma_r_cm : DBSuma_r))
    p->setText(bCudzia ? QStringLiteral("Suma riadku v ") + sMena + QLatin1Char(':') : QStringLiteral("Suma riadku:"));
  const int nSumaCM = RDevGrid->FindColumn(QStringLiteral("suma_r_cm"));
  const int nDphCM = RDevGrid->FindColumn(QStringLiteral("dph_cm"));
  RDevGrid->SetColumnVisible(nSumaCM, bCudzia);
  RDevGrid->SetColumnVisible(nDphCM, bCudzia);
  if (bCudzia) {
    RDevGrid->SetColumnCaption(nSumaCM, QStringLiteral("Suma riadku v ") + sMena);
    RDevGrid->SetColumnCaption(nDphCM, QStringLiteral("DPH v ") + sMena);
  }
}

// A line that pays a document carries no VAT rate or posting rule of its own; in single-entry
// books it still needs its kind, utvar and okruh.
void TUCT_PenaznyForm::ParovyVybrany() {
  DisableCiselnik(DBSadzba_refer);
  DisableCiselnik(DBKontacia_refer);
  PovolEditory({DBUcet_refer, DBUtvar_refer, DBOkruh_refer}, SYS_Global->IsJU());
}

// Adds the filter for the field about to be picked; false means the pick must not go on, with the
// cause already reported.
bool TUCT_PenaznyForm::BeforeCiselnik(const QString& sField) {
  if (!TSYS_DokladUctForm::BeforeCiselnik(sField))
    return false;
  const QString sOp = Polozka.FieldByName("operacia").AsString().trimmed();
  const bool bPrijem = JePrijem(sOp), bVydaj = JeVydavok(sOp);
  const QDate dDatum = Penazny().DatumRiadku();
  const QString sSymbol = Polozka.FieldByName("parznak").AsString().trimmed();
  const int nPartner = Penazny().PartnerRiadku();
  if (Je(sField, "sadzba")) {
    // Inflows take codes of the output side and outflows those of the input side; the code must
    // also have a rate row valid on the line's date.
    const QString sStrana = bPrijem ? QStringLiteral("VYS") : bVydaj ? QStringLiteral("VST") : QString();
    AddFilterCiselnik(
        QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.kody_dph_hlavicka k WHERE k.cislo_subjektu = "
                       "subjekty.cislo_subjektu AND k.strana = :sadzba_strana) AND EXISTS (SELECT 1 FROM "
                       "ksz.kody_dph_polozka p WHERE p.cislo_subjektu = subjekty.cislo_subjektu AND ") +
            PlatnyRiadokKoduDPH(QStringLiteral("p"), QStringLiteral(":sadzba_datum")) + QStringLiteral(")"),
        {{QStringLiteral("sadzba_strana"), sStrana}, {QStringLiteral("sadzba_datum"), dDatum}});
  } else if (Je(sField, "kontacia")) {
    // Posting rules without a type are offered for both directions.
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.kontacia_hlavicka k WHERE k.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND coalesce(k.typ, '') IN (:kont_typ, ''))"),
                      {{QStringLiteral("kont_typ"), bPrijem ? QStringLiteral("V") : QStringLiteral("N")}});
  } else if (Je(sField, "okruh")) {
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.utvary_polozka u WHERE u.okruh = "
                                     "subjekty.cislo_subjektu AND u.cislo_subjektu = :okruh_utvar)"),
                      {{QStringLiteral("okruh_utvar"), Polozka.FieldByName("utvar").AsInteger()}});
  } else if (Je(sField, "ucet")) {
    if (!SYS_Global->IsJU()) {
      // Leaves out accounts whose characters 4 to 6 are dots: 321... is not offered, 321001 is.
      AddFilterCiselnik(QStringLiteral(" AND substr(subjekty.refer, 4, 3) <> '...'"));
    } else if (!bPrijem && !bVydaj) {
      SYS_Error->SetFail(QStringLiteral("Chybný kód operácie !"));
      return false;
    } else {
      // Kinds of income are in folder 50 and kinds of expense in 51, which is why a code of
      // neither direction was refused above. A year of 0 leaves that end of the validity open: a
      // kind valid from 2020 to 0 is offered in 2024.
      SetFilterZlozka({bPrijem ? 50 : 51});
      AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.ju_druhpv d WHERE d.cislo_subjektu = "
                                       "subjekty.cislo_subjektu AND (d.platnost_od = 0 OR d.platnost_od <= :druh_rok) "
                                       "AND (d.platnost_do = 0 OR d.platnost_do >= :druh_rok))"),
                        {{QStringLiteral("druh_rok"), SYS_Global->sRok.toInt()}});
    }
  } else if (Je(sField, "zaloha")) {
    const bool bPrijata = sOp == QLatin1String("T");
    // Advances are looked up by partner, so without one there is nothing to choose from.
    if (nPartner <= 0) {
      SYS_Error->SetFail(QStringLiteral("Pre vrátenie ") +
                         (bPrijata ? QStringLiteral("prijatej") : QStringLiteral("poskytnutej")) +
                         QStringLiteral(" zálohy partner je povinný údaj !"));
      VSetFocus(DBPartner_refer);
      return false;
    }
    SetPredchadzajuce();
    // Offers advances of the partner in the document's own currency that are not fully drawn; T
    // returns a received advance (type I), S a provided one (type U).
    AddFilterCiselnik(
        QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.zalohy z WHERE z.cislo_subjektu = subjekty.cislo_subjektu "
                       "AND z.typ = :zal_typ AND z.partner = :zal_partner AND z.mena = :zal_mena "
                       "AND coalesce(z.suma, 0) <> coalesce(z.suma_cerp, 0)%1)")
            .arg(sSymbol.isEmpty() ? QString() : QStringLiteral(" AND z.parznak LIKE :zal_symbol ESCAPE '\\'")),
        {{QStringLiteral("zal_typ"), bPrijata ? QStringLiteral("I") : QStringLiteral("U")},
         {QStringLiteral("zal_partner"), nPartner},
         {QStringLiteral("zal_mena"), Hlavicka.FieldByName(QStringLiteral("mena")).AsInteger()},
         {QStringLiteral("zal_symbol"), QLatin1Char('%') + EscapeLike(sSymbol) + QLatin1Char('%')}});
  } else if (Je(sField, "parovy")) {
    SetPredchadzajuce();
    const bool bPohladavky = sOp == QLatin1String("I") || sOp == QLatin1String("+");
    SetFilterTrieda(bPohladavky ? QList<int>{31, 34, 36} : QList<int>{32, 35, 37});
    const auto [sFilter, params] = FilterParovych(bPohladavky, sSymbol, nPartner);
    AddFilterCiselnik(sFilter, params);
  }
  return true;
}

void TUCT_PenaznyForm::AfterCiselnik(const QString& sField, int nCS) {
  TSYS_DokladUctForm::AfterCiselnik(sField, nCS);
  // A pick replaces whatever symbol was typed, so leaving the symbol field afterwards must not
  // search again.
  bZadanySymbol = false;
  if (nCS <= 0)
    return;
  const bool bCudzia = Penazny().Cudzia();
  if (Je(sField, "zaloha")) {
    try {
      // Columns 2 and 3 are what remains of the advance in its two amounts: one of 500 with 200
      // drawn offers 300.
      const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
          QStringLiteral("SELECT parznak, coalesce(dan_doklad, 0), coalesce(suma, 0) - coalesce(suma_cerp, 0), "
                         "coalesce(suma_cm, 0) - coalesce(suma_cerp_cm, 0) FROM ksz.zalohy WHERE cislo_subjektu = :z"),
          {{QStringLiteral("z"), nCS}});
      if (r.RowCount() == 0)
        return;
      // An advance with a tax document is taken off the line again, along with the symbol and both
      // amounts, so no trace of the refused choice can be saved.
      if (r.AsInteger(0, 1) > 0) {
        SYS_Error->SetFail(
            QStringLiteral("Na zálohu už bol vystavený daňový doklad, čerpanie je možné cez faktúru !"));
        SetOdkaz(Polozka, QStringLiteral("zaloha"), 0);
        Polozka.FieldByName("parznak").Clear();
        Polozka.FieldByName("suma_r").SetAsCurrency(Currency());
        Polozka.FieldByName("suma_r_cm").SetAsCurrency(Currency());
        VSetFocus(DBParznak);
        return;
      }
      Polozka.FieldByName("parznak").SetAsString(r.AsString(0, 0));
      // Fills the amount whose editor NastavSumyRiadku shows for this currency.
      Polozka.FieldByName(bCudzia ? "suma_r_cm" : "suma_r").SetAsCurrency(bCudzia ? r.AsCurrency(0, 3) : r.AsCurrency(0, 2));
    } catch (...) {
      // A failed read changes nothing.
    }
  } else if (Je(sField, "sadzba")) {
    // The VAT year can be checked only against the line's date, so a rate that fails is taken back
    // after the pick.
    if (!KontrolaRokaDPH(Penazny().DatumRiadku(), true))
      SetOdkaz(Polozka, QStringLiteral("sadzba"), 0);
  } else if (Je(sField, "kontacia")) {
    Penazny().VyberKontaciu(nCS);
  } else if (Je(sField, "parovy")) {
    // The flag spans just this call, so later changes of the operation by the user are handled as
    // usual.
    bMeniOperaciu = true;
    const bool bOk = Penazny().VyberParovy(nCS);
    bMeniOperaciu = false;
    // When the document's unpaid sum could not be read, the editors are left as they are.
    if (!bOk)
      return;
    ParovyVybrany();
  }
}

void TUCT_PenaznyForm::AfterClearCiselnik(const QString& sField) {
  TSYS_DokladUctForm::AfterClearCiselnik(sField);
  bZadanySymbol = false;
  // Symbol and amounts were taken from the paired document, so they go with it.
  if (Je(sField, "parovy")) {
    Polozka.FieldByName(QStringLiteral("parznak")).Clear();
    Polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Currency());
    Polozka.FieldByName(QStringLiteral("suma_r_cm")).SetAsCurrency(Currency());
  }
}

void TUCT_PenaznyForm::DBParznakExit() {
  // Reading the flag also resets it: each typed symbol is looked up once, and passing through the
  // field again does nothing.
  if (!Edituje() || !std::exchange(bZadanySymbol, false))
    return;
  const int nDoklad = Penazny().HladajParovy();
  // No match, several matches (0) and a failed search (-1) all leave the line as typed; the user
  // can still pick from the list.
  if (nDoklad <= 0)
    return;
  AfterCiselnik(QStringLiteral("parovy"), nDoklad);
}
