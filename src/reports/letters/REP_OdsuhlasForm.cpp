/*
 * Builds the letter that reconciles open invoices with a partner as of the inventory date. Ponuka,
 * which offers the partners, and Riadky, which gives one partner's lines, both join two calls of
 * Doklady, one for receivables and one for liabilities with the opposite sign. The TStrana given
 * to the constructor sets that sign and the texts, so one class serves both directions of the
 * letter.
 */
#include "reports/letters/REP_OdsuhlasForm.h"

#include "invoices/UCT_OtvorenePolozky.h"
#include "reports/letters/REP_UpomienkyCisForm.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"


using namespace SYS_Layout;

namespace {

using TPolozky = TUCT_OtvorenePolozky;

// The invoices of side s counted with sign nZnamienko as of the date sDatum, the
// payments of that day made: those issued by then whose amount, so signed, is above
// 0. The offer weighs the euro amount and, counted as they are, takes the invoices
// that are no corrections, negated the corrections; the lines weigh the amount in the
// invoice's currency, whatever the kind.
QString Doklady(const TPolozky::TStrana& s, int nZnamienko, const QString& sDatum, bool bPonuka) {
  // Both dates get the same expression, so the balances are cut at a single day. The column
  // opravny is requested because the offer filters by it.
  TPolozky::TVyber v;
  v.sDatum = v.sUzavierka = sDatum;
  v.bLenFaktury = true;
  v.aStlpce = {QStringLiteral("opravny")};
  // The sign is pasted before the amount. With -1, a balance of -120 becomes 120 and passes the
  // test above 0; with +1 it stays -120 and drops out.
  const QString z = nZnamienko > 0 ? QString() : QStringLiteral("-");
  const QString sOd = QStringLiteral(" FROM (") + TPolozky(s).Sql(v) + QStringLiteral(") x WHERE ");
  // A missing opravny counts as "N", so such an invoice is offered with the plus sign; with the
  // minus sign only an explicit "A" passes.
  if (bPonuka)
    return QStringLiteral("SELECT x.partner, %1x.neuhr_suma AS suma").arg(z) + sOd +
           (nZnamienko > 0 ? QStringLiteral("coalesce(x.opravny, 'N') <> 'A'") : QStringLiteral("x.opravny = 'A'")) +
           QStringLiteral(" AND %1x.neuhr_suma > 0").arg(z);
  return QStringLiteral("SELECT ") + TREP_PartnerListForm::RiadokFaktury(z) + sOd +
         QStringLiteral("x.partner = :partner AND %1x.neuhr_suma_cm > 0").arg(z);
}

} // namespace

TREP_OdsuhlasForm::TREP_OdsuhlasForm(const TStrana& strana)
    : TREP_PartnerListForm(QStringLiteral("odsuhlasenie"), strana.nDlzkaNazvu), strana(strana) {
  setWindowTitle(QString::fromUtf8(strana.sNazov));
  PridajPartnera();
  tblParam.AddField(QStringLiteral("DATUM_INVENT"), TFieldType::Date);
  tblParam.AddField(QStringLiteral("DATUM_VYST"), TFieldType::Date);
  tblParam.AddField(QStringLiteral("TEXT_PRED"), TFieldType::Integer);
  tblParam.AddField(QStringLiteral("TEXT_PRED_REFER"), TFieldType::String, 30);
  tblParam.AddField(QStringLiteral("TEXT_PRED_MEMO"), TFieldType::String);
  PridajSpolocne();
  PridajBanku(20);
  PridajAdresu();
  tblParam.AddField(QStringLiteral("VEC"), TFieldType::String, 200);

  RozlozSPartnerom([](TSYS_FormLayout& layout) {
    layout.Row("Dátum inventarizácie:", Date(QStringLiteral("DATUM_INVENT")), "Dátum vystavenia:",
               Date(QStringLiteral("DATUM_VYST")))
        .Row("Vec:", Edit(QStringLiteral("VEC")))
        .Row("Úvodný text:", Lookup(QStringLiteral("TEXT_PRED_REFER")), Memo(QStringLiteral("TEXT_PRED_MEMO")));
  });
}

// The argument is ignored: a new letter and an emptied one get the same defaults.
void TREP_OdsuhlasForm::Predvolby(bool) {
  Pole("DATUM_INVENT").SetAsDate(SYS_Global->GetCurDate());
  Pole("DATUM_VYST").SetAsDate(QDate::currentDate());
  Pole("VEC").SetAsString(QString::fromUtf8(strana.sVec));
  Pole("TEXT_PRED_MEMO").SetAsString(QString::fromUtf8(strana.sTextPred));
  // The partner is shown in labels outside tblParam, so rebuilding the header row does not clear
  // them.
  lblPartnerRefer->clear();
  lblPartnerNazov->clear();
  btnPartner->setEnabled(true);
}

int TREP_OdsuhlasForm::VztahListu(const QString& sField) {
  return sField == QLatin1String("text_pred") ? nVztahTextPred : -1;
}

// The base handles its own fields first; here only the opening text is added.
void TREP_OdsuhlasForm::AfterCiselnik(const QString& sField, int nCS) {
  TREP_PartnerListForm::AfterCiselnik(sField, nCS);
  if (sField.compare(QLatin1String("text_pred"), Qt::CaseInsensitive) == 0)
    NacitajText(nCS, "TEXT_PRED_MEMO");
}

QDate TREP_OdsuhlasForm::Datum() const { return tblParam.FieldByName("DATUM_INVENT").AsDate(); }

std::unique_ptr<TSYS_RiadkyForm> TREP_OdsuhlasForm::VytvorEditor() {
  auto p = std::make_unique<TREP_UpomienkyCisForm>(tblRiadky, this);
  p->setWindowTitle(QStringLiteral("Úprava riadkov"));
  return p;
}

QString TREP_OdsuhlasForm::Ponuka() const {
  const QString d = QStringLiteral("CAST(:date1 AS date)");
  // With nZnamienkoPohladavok 1, this offers ordinary receivables and corrections of liabilities;
  // with -1, corrections of receivables and ordinary liabilities.
  return PonukaPartnerov(Doklady(TPolozky::Pohladavky, strana.nZnamienkoPohladavok, d, true) +
                         QStringLiteral(" UNION ALL ") +
                         Doklady(TPolozky::Zavazky, -strana.nZnamienkoPohladavok, d, true));
}

QString TREP_OdsuhlasForm::Riadky() const {
  const QString d = QStringLiteral("CAST(:datum AS date)");
  // UNION ALL keeps equal rows from both halves, which a plain UNION would merge. The ORDER BY
  // sorts the joined result, so RiadokFaktury must supply mena, varsym, d_splat and id.
  return Doklady(TPolozky::Pohladavky, strana.nZnamienkoPohladavok, d, false) + QStringLiteral(" UNION ALL ") +
         Doklady(TPolozky::Zavazky, -strana.nZnamienkoPohladavok, d, false) +
         QStringLiteral(" ORDER BY mena, varsym, d_splat, id");
}
