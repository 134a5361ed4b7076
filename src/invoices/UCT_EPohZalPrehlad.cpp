#include "invoices/UCT_EPohZalPrehlad.h"

#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "invoices/UCT_EpohZalZaznam.h"
#include "system/core/SYS_Error.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_Grid.h"

namespace {

const QString sKonec = QStringLiteral("vymazanie nie je povolené !");

// A failed check or cascade of document nCislo, with its cause.
bool ChybaVymazania(int nCislo, std::exception_ptr p) {
  SYS_Error->SetFail(
      FailText(QStringLiteral("Chyba pri vymazaní dokladu %1 !").arg(GetReferSubjektu(nCislo)), ExceptionText(p)));
  return false;
}

const QString sPartner = QStringLiteral(
    "(SELECT p.sknazov FROM ksz.obchodni_partneri p WHERE p.cislo_subjektu = ksz.pohladavky_hlavicka.partner)");

} // namespace

TUCT_EPohZalPrehlad::TUCT_EPohZalPrehlad() {
  sUctovnyDatumField = QStringLiteral("D_VYHOTOVENIA");
  Vytvor(TUCT_EpohZalZaznam::PopisTriedy()
             .Vyraz(QStringLiteral("sknazov"), sPartner)
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Doklad"), 90)
             .Zoznam(QStringLiteral("stav"), QStringLiteral("Stav dokladu"), 90)
             .Zoznam(QStringLiteral("mena_refer"), QStringLiteral("Mena"), 50)
             .Zoznam(QStringLiteral("partner_refer"), QStringLiteral("Partner"), 80)
             .Zoznam(QStringLiteral("partner_nazov"), QStringLiteral("Názov partnera"), 180)
             .Zoznam(QStringLiteral("parznak"), QStringLiteral("Var. symbol"), 90)
             .Zoznam(QStringLiteral("konst_sym_refer"), QStringLiteral("Konšt. sym."), 60)
             .Zoznam(QStringLiteral("d_dodania"), QStringLiteral("D. dodania"), 80)
             .Zoznam(QStringLiteral("d_vyhotovenia"), QStringLiteral("D. prípadu"), 80)
             .Zoznam(QStringLiteral("d_evidencie"), QStringLiteral("D. vyhotovenia"), 80)
             .Zoznam(QStringLiteral("d_splatnosti"), QStringLiteral("D. splatnosti"), 80)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Text do knihy"), 200)
             .Zoznam(QStringLiteral("fakt_suma_cm"), QStringLiteral("Fakt. suma v CM"))
             .Zoznam(QStringLiteral("zaloha_suma_cm"), QStringLiteral("Záloha v CM")).Skryty()
             .Zoznam(QStringLiteral("neuhr_suma_cm"), QStringLiteral("Neuhr. suma v CM"))
             .Zoznam(QStringLiteral("suma_cm"), QStringLiteral("Suma v CM")).Skryty()
             .Zoznam(QStringLiteral("fakt_suma"), QStringLiteral("Fakt. suma v TM"))
             .Zoznam(QStringLiteral("zaloha_suma"), QStringLiteral("Záloha v TM")).Skryty()
             .Zoznam(QStringLiteral("neuhr_suma"), QStringLiteral("Neuhr. suma v TM"))
             .Zoznam(QStringLiteral("suma"), QStringLiteral("Suma v TM")).Skryty()
             .Zoznam(QStringLiteral("sposob_uhr_nazov"), QStringLiteral("Spôsob úhrady"), 120)
             .Zoznam(QStringLiteral("opravny"), QStringLiteral("Opravný"), 60)
             .CitajAko(QStringLiteral("CASE WHEN ksz.pohladavky_hlavicka.opravny = 'A' THEN 'Ano' "
                                      "WHEN ksz.pohladavky_hlavicka.opravny = 'N' THEN 'Nie' END"))
             .Zoznam(QStringLiteral("skupina_faktury_refer"), QStringLiteral("Skupina fakt."), 80)
             .Zoznam(QStringLiteral("sknazov"), QStringLiteral("Skrátený názov"), 120)
             .Zoznam(QStringLiteral("text_pred_memo"), QStringLiteral("Text pred riadkami"), 200).Skryty()
             .Zoznam(QStringLiteral("text_za_memo"), QStringLiteral("Text za riadkami"), 200).Skryty()
             .Zoznam(QStringLiteral("spec_sym"), QStringLiteral("Špec. sym."), 80).Skryty()
             .Zoznam(QStringLiteral("d_upomienky"), QStringLiteral("D. upomienky"), 80).Skryty()
             .Zoznam(QStringLiteral("d_penalizacie"), QStringLiteral("D. penalizácie"), 80).Skryty()
             .Zoznam(QStringLiteral("externe_id"), QStringLiteral("Externé ID"), 90)
             .Zoznam(QStringLiteral("qr_kod"), QStringLiteral("QR kód"), 200).Skryty()
             .Zoznam(QStringLiteral("cislo_subjektu")).Skryty());
  DevGrid->SetRowStyle([this](int nRow) { return StylRiadku(nRow); });
}

TGridRowStyle TUCT_EPohZalPrehlad::StylRiadku(int nRow) const {
  const auto suma = [this, nRow](const char* s) {
    const TSYS_Field* p = Hlavicka.FindField(QString::fromLatin1(s));
    const QVariant v = p ? Hlavicka.RowValue(nRow, p->Index()) : QVariant();
    return v.isNull() ? Currency() : v.value<Currency>().RoundHalfUp(2);
  };
  const Currency nNeuhradene = suma("neuhr_suma_cm");
  if (nNeuhradene == Currency())
    return TGridRowStyle::Default;
  return nNeuhradene == suma("suma_cm") ? TGridRowStyle::Red : TGridRowStyle::Green;
}

bool TUCT_EPohZalPrehlad::FBeforeDelete(int nCislo) {
  if (!TSYS_PrehladGridForm::FBeforeDelete(nCislo))
    return false;
  try {
    const TSYS_Result r = TUCT_EpohZalZaznam::PopisTriedy().Nacitaj(SYS_ConnectionForm->SQLConnect, nCislo);
    const QString sStav = r.RowCount() > 0 ? r.AsString(0, r.Column(QStringLiteral("stav"))) : QString();
    if (!TUCT_DokladUctZaznam::StrazDokladu(nCislo, sStav, sKonec))
      return false;
    if (JeUhradaFaktury(nCislo)) {
      SYS_Error->SetFail(QStringLiteral("Na faktúre je zaznamenaná úhrada, ") + sKonec);
      return false;
    }
    return true;
  } catch (...) {
    return ChybaVymazania(nCislo, std::current_exception());
  }
}

bool TUCT_EPohZalPrehlad::FBeforeDeleteInTrans(int nCislo) {
  if (!TSYS_PrehladGridForm::FBeforeDeleteInTrans(nCislo))
    return false;
  try {
    const TSYS_Result r = TUCT_EpohZalZaznam::PopisRiadkov().Nacitaj(SYS_ConnectionForm->SQLConnect, nCislo);
    const int cRiadok = r.Column(QStringLiteral("riadok"));
    for (int i = 0; i < r.RowCount(); ++i)
      if (!TUCT_DokladUctZaznam::DeleteSumaDPH(nCislo, int(r.AsInteger(i, cRiadok))))
        throw EKolmar(QStringLiteral("Vymazanie položiek dokladu %1 nebolo úspešné !").arg(GetReferSubjektu(nCislo)));
    return true;
  } catch (...) {
    return ChybaVymazania(nCislo, std::current_exception());
  }
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EPohZalPrehlad);
