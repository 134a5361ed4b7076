#include "vat/UCT_SuhrnnyPrehlad.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_WaitCursor.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/ui/functions/FNC_ParamForm.h"
#include "vat/UCT_SuhrnnyZaznam.h"

#include <QAction>

namespace {

QString S(const char* s) { return QString::fromLatin1(s); }

// One row of the document from the dialog's values: kind sDruh, amount nSuma.
void ZapisRiadok(TSYS_Zaznam& z, int nDoklad, const TSYS_DataSet& par, const QString& sDruh, const Currency& nSuma) {
  const QString sChyba = QStringLiteral("Chyba pri uložení záznamu súhrnného výkazu !");
  if (!z.FReset(TUCT_SuhrnnyZaznam::nZlozka, SYS_Global->sRok))
    throw EKolmar(sChyba);
  z.Pole("prv_doklad").SetAsInteger(nDoklad);
  for (const char* s : {"v_dic", "v_icdph", "p_dic", "p_icdph"})
    z.Pole(s).SetAsString(par.FieldByName(S(s)).AsString());
  if (sDruh.isEmpty())
    z.Pole("trojstranny").Clear();
  else
    z.Pole("trojstranny").SetAsString(sDruh);
  z.Pole("suma").SetAsCurrency(nSuma);
  if (!z.FUpdate(true, SYS_Global->sRok))
    throw EKolmar(sChyba);
}

} // namespace

TUCT_SuhrnnyPrehlad::TUCT_SuhrnnyPrehlad() {
  setWindowTitle(QStringLiteral("Súhrnný výkaz"));
  Vytvor(TUCT_SuhrnnyZaznam::PopisTriedy()
             .Zoznam(S("cislo_subjektu"))
             .Skryty()
             .Zoznam(S("refer"), QStringLiteral("Číslo"), 80)
             .Zoznam(S("nazov"))
             .Skryty()
             .Zoznam(S("prv_doklad"))
             .Skryty()
             .Zoznam(S("prv_doklad_refer"), QStringLiteral("Prvotný doklad"), 90)
             .Zoznam(S("v_dic"), QStringLiteral("Vlastné DIČ"), 90)
             .Zoznam(S("v_icdph"), QStringLiteral("Vlastné IČ DPH"), 100)
             .Zoznam(S("p_dic"), QStringLiteral("Partnerovo DIČ"), 90)
             .Zoznam(S("p_icdph"), QStringLiteral("Partnerovo IČ DPH"), 110)
             .Zoznam(S("trojstranny"), QStringLiteral("Kód"), 40)
             .Zoznam(S("suma"), QStringLiteral("Suma"), 100)
             .Suma());
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
  RegisterFunkcia(nFunkciaZaradenie, [this] { FSuhrnnyVykazZaradenie(); });
}

void TUCT_SuhrnnyPrehlad::FSuhrnnyVykazZaradenie() {
  if (!frmParam)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  const TSYS_DataSet& par = frmParam->tblParams;
  const int nDoklad = aSubjekty.value(0);
  const TSYS_WaitCursor cursor;
  SYS_ConnectionForm->RunInTransaction(
      [](const QString& sPricina) {
        SYS_Error->SetFail(sPricina);
        return QStringLiteral("Spracovanie prvotného dokladu nebolo úspešné !");
      },
      [&] {
        SYS_Error->SetInfo(QStringLiteral("Zahájenie spracovania prvotného dokladu ..."));
        TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
        // A FOR UPDATE that finds no row locks nothing: two users including the same
        // document meet at the document's lock instead.
        c.AdvisoryLock(TLockKind::SuhrnnyVykaz, nDoklad);
        const TSYS_Result r = c.Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.suhrnny_vykaz WHERE prv_doklad = :d "
                                                    "ORDER BY cislo_subjektu FOR UPDATE"),
                                     {{S("d"), nDoklad}});
        const QString sZaradit = par.FieldByName(S("ZARADIT")).AsString().trimmed();
        if (sZaradit == QLatin1String("1") && r.RowCount() > 0)
          throw EKolmar(QStringLiteral("Doklad ") + GetReferSubjektu(nDoklad) +
                        QStringLiteral(" už bol zaradený do súhrnného výkazu !"));
        if (sZaradit != QLatin1String("1") && r.RowCount() == 0)
          throw EKolmar(QStringLiteral("Doklad ") + GetReferSubjektu(nDoklad) +
                        QStringLiteral(" už bol vyradený zo súhrnného výkazu !"));
        for (int i = 0; i < r.RowCount(); ++i)
          if (!DeleteSubjekt(int(r.AsInteger(i, 0))))
            throw EKolmar(QStringLiteral("Chyba pri vymazaní záznamu súhrnného výkazu !"));
        if (sZaradit == QLatin1String("1") || sZaradit == QLatin1String("3")) {
          const std::unique_ptr<TSYS_Zaznam> pZaznam = CreateTriedaZaznam(TUCT_SuhrnnyZaznam::nTrieda);
          const Currency nTovar = par.FieldByName(S("TOVAR")).AsCurrency();
          const Currency nSluzby = par.FieldByName(S("SLUZBY")).AsCurrency();
          if (nTovar != Currency())
            ZapisRiadok(*pZaznam, nDoklad, par, par.FieldByName(S("TROJSTRANNY")).AsString(), nTovar);
          if (nSluzby != Currency())
            ZapisRiadok(*pZaznam, nDoklad, par, QString(TUCT_SuhrnnyZaznam::cSluzby), nSluzby);
        }
        SYS_Error->SetInfo(QStringLiteral("Spracovanie prvotného dokladu bolo úspešne dokončené !"));
      });
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_SuhrnnyPrehlad);
