#include "vat/UCT_VstDanPrehlad.h"

#include "accounting/documents/SYS_DokladUctForm.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_TextRoutines.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/ui/functions/SYS_Uctovanie.h"
#include "system/ui/overview/SYS_Grid.h"
#include "vat/UCT_VstDanForm.h"

#include <QHash>
#include <memory>

namespace {

const TDanovyPrehladDruh druhVstup{39, true, "vstupného"};
constexpr int nTriedaPokladne = 21;


// The account, unit and activity a line's VAT is booked against.
struct TProtiucet {
  int nUcet = 0, nUtvar = 0, nOkruh = 0;
};

} // namespace

TUCT_VstDanPrehlad::TUCT_VstDanPrehlad() : TUCT_VstDanPrehlad(druhVstup) {}

TUCT_VstDanPrehlad::TUCT_VstDanPrehlad(const TDanovyPrehladDruh& d) : druh(d) {
  Vytvor(TUCT_VstDanForm::Popis()
             .Zoznam(QStringLiteral("cislo_subjektu"))
             .Skryty()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Doklad"), 90)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Text dokladu"), 220)
             .Zoznam(QStringLiteral("stav"), QStringLiteral("Stav dokladu"), 90)
             .Zoznam(QStringLiteral("partner_refer"), QStringLiteral("Partner"), 80)
             .Zoznam(QStringLiteral("partner_nazov"), QStringLiteral("Názov partnera"), 180)
             .Zoznam(QStringLiteral("parznak"), QStringLiteral("Párovací znak"), 90)
             .Zoznam(QStringLiteral("datum"), QStringLiteral("Dátum"), 80)
             .Zoznam(QStringLiteral("suma"), QStringLiteral("Suma DPH"), 100)
             .Zoznam(QStringLiteral("suv_doklad_refer"), QStringLiteral("Súvisiaci doklad"), 100));
}

// A document whose VAT period is closed, or which is posted, stays; a reversed one
// may go.
bool TUCT_VstDanPrehlad::FBeforeDelete(int nCislo) {
  if (!TSYS_PrehladGridForm::FBeforeDelete(nCislo))
    return false;
  const QString sStav = SYS_ConnectionForm->SQLConnect
                            .Value(QStringLiteral("SELECT stav FROM ksz.danove_doklady_hlavicka WHERE cislo_subjektu = :d"),
                                   {{QStringLiteral("d"), nCislo}})
                            .toString();
  return TSYS_DokladUctForm::StrazDokladu(nCislo, sStav, QStringLiteral("vymazanie nie je povolené !"));
}

bool TUCT_VstDanPrehlad::FBeforeDeleteInTrans(int nCislo) {
  bool bResult = TSYS_PrehladGridForm::FBeforeDeleteInTrans(nCislo);
  const QString sDruh = QString::fromUtf8(druh.sDruh);
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT cislo_subjektu, riadok FROM ksz.danove_doklady_polozka WHERE cislo_subjektu = :d "
                       "ORDER BY riadok"),
        {{QStringLiteral("d"), nCislo}});
    for (int i = 0; i < r.RowCount() && bResult; ++i) {
      bResult = TSYS_DokladUctForm::DeleteSumaDPH(nCislo, int(r.AsInteger(i, 1)));
      if (!bResult)
        throw EKolmar(QStringLiteral("Vymazanie položiek %1 daňového dokladu č. %2 nebolo úspešné !")
                          .arg(sDruh, GetReferSubjektu(nCislo)));
    }
    return bResult;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vymazaní %1 daňového dokladu č. %2 !")
                                    .arg(sDruh, GetReferSubjektu(nCislo)),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

bool TUCT_VstDanPrehlad::FUctujDoklad(int nCislo) {
  TSYS_PrehladGridForm::FUctujDoklad(nCislo);
  try {
    UctujRiadky(nCislo, NacitajDoklad(druh.nTrieda, nCislo));
    return true;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

void TUCT_VstDanPrehlad::UctujRiadky(int nCislo, TSYS_DokladForm& form) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const auto hlavicka = [&form](const char* s) -> TSYS_Field& {
    return form.Hlavicka.FieldByName(QString::fromLatin1(s));
  };
  const QString sRefer = hlavicka("refer").AsString();
  const QDate dDatum = hlavicka("datum").AsDate();
  const int nPartner = hlavicka("partner").AsInteger();
  const QString sParznak = hlavicka("parznak").AsString();

  // The VAT of each line, as its VAT record holds it (the first record of a line).
  QHash<int, Currency> aDPH;
  const TSYS_Result dph = c.Exec(QStringLiteral("SELECT prv_riadok, dph FROM ksz.suma_dph WHERE prv_doklad = :d "
                                                "ORDER BY cislo_subjektu"),
                                 {{QStringLiteral("d"), nCislo}});
  for (int i = 0; i < dph.RowCount(); ++i)
    if (!aDPH.contains(int(dph.AsInteger(i, 0))))
      aDPH.insert(int(dph.AsInteger(i, 0)), dph.AsCurrency(i, 1));

  // A document made for a cash document books lines without template against the cash desk.
  int nUcetPokladne = 0;
  const int nSuvisiaci = hlavicka("suv_doklad").AsInteger();
  const bool bPokladna = nSuvisiaci > 0 && GetTriedaSubjektu(nSuvisiaci) == nTriedaPokladne;
  if (bPokladna)
    nUcetPokladne = c.Value(QStringLiteral("SELECT p.ucet FROM ksz.pokladnicne_doklady_hlavicka h "
                                           "JOIN ksz.pokladne p ON p.cislo_subjektu = h.pokladna "
                                           "WHERE h.cislo_subjektu = :d"),
                            {{QStringLiteral("d"), nSuvisiaci}})
                        .toInt();

  QHash<int, int> aUcetDPH;          // by VAT code
  QHash<int, TProtiucet> aKontacie; // by posting template
  TSYS_DataSet& p = form.Polozka;
  for (p.First(); !p.Eof(); p.Next()) {
    const int nRiadok = p.FieldByName(QStringLiteral("riadok")).AsInteger();
    const int nKontacia = p.FieldByName(QStringLiteral("kontacia")).AsInteger();
    const int nSadzba = p.FieldByName(QStringLiteral("sadzba")).AsInteger();
    const Currency nDPH = aDPH.value(nRiadok);
    if (nDPH.RoundHalfUp(2) == Currency())
      throw EKolmar(QStringLiteral("Doklad ") + Uvodzovky(sRefer) + QStringLiteral(" riadok č. ") +
                    QString::number(nRiadok) + QStringLiteral(" - suma DPH sa rovná nule !"));
    if (!aUcetDPH.contains(nSadzba))
      aUcetDPH.insert(nSadzba, c.Value(QStringLiteral("SELECT ucet FROM ksz.kody_dph_polozka WHERE cislo_subjektu = :s "
                                                      "AND platnost_od <= :datum AND (platnost_do IS NULL OR "
                                                      "platnost_do >= :datum) ORDER BY riadok LIMIT 1"),
                                       {{QStringLiteral("s"), nSadzba}, {QStringLiteral("datum"), dDatum}})
                                   .toInt());
    TProtiucet proti;
    if (bPokladna && nKontacia < 1) {
      proti.nUcet = nUcetPokladne;
    } else if (nKontacia <= 0) {
      throw EKolmar(QStringLiteral("Doklad ") + Uvodzovky(sRefer + QStringLiteral(" r. ") + QString::number(nRiadok)) +
                    QStringLiteral(" nemá vyplnenú kontáciu !"));
    } else {
      if (!aKontacie.contains(nKontacia)) {
        const TSYS_Result k = c.Exec(QStringLiteral("SELECT ucet, utvar, okruh FROM ksz.kontacia_polozka "
                                                    "WHERE cislo_subjektu = :k ORDER BY riadok LIMIT 1"),
                                     {{QStringLiteral("k"), nKontacia}});
        TProtiucet t;
        if (k.RowCount() > 0)
          t = {int(k.AsInteger(0, 0)), int(k.AsInteger(0, 1)), int(k.AsInteger(0, 2))};
        aKontacie.insert(nKontacia, t);
      }
      proti = aKontacie.value(nKontacia);
    }
    TUctStrana dan;
    dan.nUcet = aUcetDPH.value(nSadzba);
    TUctStrana protistrana;
    protistrana.nUcet = proti.nUcet;
    protistrana.nUtvar = proti.nUtvar;
    protistrana.nOkruh = proti.nOkruh;
    protistrana.nPartner = nPartner;
    protistrana.sParznak = sParznak;
    TUctRiadok r;
    r.nDoklad = nCislo;
    r.nRiadok = nRiadok;
    r.md = druh.bVstup ? dan : protistrana;
    r.dal = druh.bVstup ? protistrana : dan;
    r.nSuma = nDPH;
    r.dDatum = QDateTime(dDatum, QTime(0, 0));
    FPridajUctRiadok(r);
  }
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_VstDanPrehlad);
