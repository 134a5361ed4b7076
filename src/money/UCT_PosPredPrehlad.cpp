#include "money/UCT_PosPredPrehlad.h"

#include "accounting/documents/SYS_DokladUctForm.h"
#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "system/core/SYS_ComboBoxStyle.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_TextRoutines.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_Grid.h"

namespace {

QString ChybaVymazu(int nCislo) {
  return QStringLiteral("Chyba pri vymazaní daňového dokladu č. %1 !").arg(GetReferSubjektu(nCislo));
}

} // namespace

TUCT_PosPredPrehlad::TUCT_PosPredPrehlad() {
  // The flags tell whether the partner has a company number, a tax number and a VAT number.
  const auto sPriznak = [](const char* s) {
    return QStringLiteral("CASE WHEN coalesce(trim(op.%1), '') <> '' THEN 'A' ELSE 'N' END AS je_%1")
        .arg(QLatin1String(s));
  };
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT h.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, h.stav, "
                     "partner.refer AS partner_refer, partner.nazov AS partner_nazov, h.parznak, mena.refer AS mena_refer, "
                     "h.d_dodania, h.d_vyhotovenia, h.d_evidencie, h.dph, h.dph_cm, h.suma, h.suma_cm, "
                     "h.por_cislo_faktury, h.kod_kv, h.datum_kv, h.dodatocne_kv, ") +
          QStringList{sPriznak("ico"), sPriznak("dic"), sPriznak("icdph")}.join(QStringLiteral(", ")),
      QStringLiteral("  FROM ksz.preddavky_hlavicka h"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = h.cislo_subjektu"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty partner ON partner.cislo_subjektu = h.partner"),
      QStringLiteral("  LEFT OUTER JOIN ksz.obchodni_partneri op ON op.cislo_subjektu = h.partner"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty mena ON mena.cislo_subjektu = h.mena"),
      QStringLiteral(" ORDER BY refer")};
  Hlavicka.AfterOpen = [](TSYS_DataSet& ds) {
    ds.FieldByName(QStringLiteral("stav")).OnGetText = [](const TSYS_Field&, const QVariant& v) {
      return SYS_ComboBoxStyle->DC_StavDokladu().Text(v.toString());
    };
    ds.FieldByName(QStringLiteral("dodatocne_kv")).OnGetText = [](const TSYS_Field&, const QVariant& v) {
      return SYS_ComboBoxStyle->DC_DodatocneKV().Text(v.toString());
    };
    for (const char* s : {"d_dodania", "d_vyhotovenia", "d_evidencie", "datum_kv"})
      ds.FieldByName(QString::fromLatin1(s)).DisplayFormat = QStringLiteral("dd.mm.yyyy");
    for (const char* s : {"dph", "dph_cm", "suma", "suma_cm"})
      ds.FieldByName(QString::fromLatin1(s)).DisplayFormat = QStringLiteral(",0.00");
  };
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
  struct {
    const char *sField, *sCaption;
    int nSirka;
  } aStlpce[] = {{"refer", "Doklad", 90},
                 {"nazov", "Text do knihy", 200},
                 {"stav", "Stav dokladu", 90},
                 {"partner_refer", "Dodávateľ", 80},
                 {"partner_nazov", "Názov dodávateľa", 180},
                 {"parznak", "Variabilný symbol", 100},
                 {"mena_refer", "Mena", 50},
                 {"d_dodania", "Dátum dodania", 80},
                 {"dph", "DPH", 90},
                 {"dph_cm", "DPH v mene", 90},
                 {"suma", "Suma", 100},
                 {"suma_cm", "Suma v mene", 100},
                 {"por_cislo_faktury", "Por. číslo faktúry", 110},
                 {"kod_kv", "Kód KV DPH", 60},
                 {"datum_kv", "Dátum KV DPH", 80},
                 {"dodatocne_kv", "Dodatočné KV DPH", 110},
                 {"je_ico", "IČO", 35},
                 {"je_dic", "DIČ", 35},
                 {"je_icdph", "IČ DPH", 45}};
  for (const auto& s : aStlpce)
    DevGrid->AddColumn(QString::fromLatin1(s.sField), QString::fromUtf8(s.sCaption), s.nSirka);
}

// Refused, before anything is touched: a closed VAT period, a posted document, then
// an advance already drawn from.
bool TUCT_PosPredPrehlad::FBeforeDelete(int nCislo) {
  if (!TSYS_PrehladGridForm::FBeforeDelete(nCislo))
    return false;
  try {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT h.stav, h.zaloha, coalesce(z.suma_cerp, 0) FROM ksz.preddavky_hlavicka h "
                       "LEFT JOIN ksz.zalohy z ON z.cislo_subjektu = h.zaloha WHERE h.cislo_subjektu = :d"),
        {{QStringLiteral("d"), nCislo}});
    if (r.RowCount() == 0)
      return true;
    if (!TSYS_DokladUctForm::StrazDokladu(nCislo, r.AsString(0, 0), QStringLiteral("vymazanie nie je povolené !")))
      return false;
    if (r.AsCurrency(0, 2) != Currency()) {
      SYS_Error->SetFail(QStringLiteral("Zo zálohy ") + Uvodzovky(GetReferSubjektu(int(r.AsInteger(0, 1)))) +
                         QStringLiteral(" už bolo čerpané, doklad nie je možné vymazať !"));
      return false;
    }
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(ChybaVymazu(nCislo), ExceptionText(std::current_exception())));
    return false;
  }
}

// The VAT record of the line goes, and the advance takes no tax document again.
bool TUCT_PosPredPrehlad::FBeforeDeleteInTrans(int nCislo) {
  if (!TSYS_PrehladGridForm::FBeforeDeleteInTrans(nCislo))
    return false;
  try {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    const TSYS_Result r = c.Exec(QStringLiteral("SELECT riadok FROM ksz.preddavky_polozka WHERE cislo_subjektu = :d "
                                                "ORDER BY riadok"),
                                 {{QStringLiteral("d"), nCislo}});
    for (int i = 0; i < r.RowCount(); ++i)
      if (!TSYS_DokladUctForm::DeleteSumaDPH(nCislo, int(r.AsInteger(i, 0))))
        throw EKolmar(QStringLiteral("Vymazanie položiek daňového dokladu č. %1 nebolo úspešné !")
                          .arg(GetReferSubjektu(nCislo)));
    const int nZaloha =
        c.Value(QStringLiteral("SELECT coalesce(zaloha, 0) FROM ksz.preddavky_hlavicka WHERE cislo_subjektu = :d"),
                {{QStringLiteral("d"), nCislo}})
            .toInt();
    if (nZaloha > 0 && !SetDanDokladZalohy(nZaloha, 0, 0))
      throw EAbort();
    return true;
  } catch (const EAbort&) {
    return false;
  } catch (...) {
    SYS_Error->SetFail(FailText(ChybaVymazu(nCislo), ExceptionText(std::current_exception())));
    return false;
  }
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_PosPredPrehlad);
