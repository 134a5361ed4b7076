#include "accounting/ledger/UCT_KonfPrenos.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_DokladZaznam.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// One layout family to carry into the following year.
struct TRodina {
  int nZlozka;
  const char* sTyp; // the condition on typ; null: none
  int nTrieda;      // the record class its rows are written through
  int nZaklad;      // where its part of the progress bar starts
  const char* sChyba;
};

// Copies the family's rows of year nRok into year nRok + 1 when that year has none
// of them; raises EKolmar with the family's failure text.
void KopirujRodinu(const TRodina& r, int nRok) {
  const QString sNovyRok = QString::number(nRok + 1);
  const QString sChyba = QString::fromUtf8(r.sChyba);
  // Written through the class's record: the carry-over shows nothing.
  const std::unique_ptr<TSYS_Zaznam> pZaznam = CreateTriedaZaznam(r.nTrieda);
  auto* pDoklad = dynamic_cast<TSYS_DokladZaznam*>(pZaznam.get());
  if (!pDoklad)
    throw EKolmar(sChyba);
  const QString sTabulka = pDoklad->Popis.Tabulka(), sTabulkaPolozky = pDoklad->PopisPolozky.Tabulka();
  const QString sRodina =
      QStringLiteral("subjekty.zlozka = :zlozka AND subjekty.rok = :rok") +
      (r.sTyp ? QStringLiteral(" AND %1.typ = '%2'").arg(sTabulka, QString::fromLatin1(r.sTyp)) : QString());
  // Whether the following year holds a row of the family: a count, not a record.
  if (Work().Value(QStringLiteral("SELECT count(*) FROM %1 JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = "
                                  "%1.cislo_subjektu WHERE ")
                           .arg(sTabulka) +
                       sRodina,
                   {{QStringLiteral("zlozka"), r.nZlozka}, {QStringLiteral("rok"), nRok + 1}})
          .toLongLong() >= 1)
    return;
  // The family's rows and each row's lines as the layouts' record reads them, in
  // the order they were made.
  const TSYS_Result hlavicky = Work().Exec(
      (pDoklad->Popis.Citanie(sRodina) << QStringLiteral(" ORDER BY %1.cislo_subjektu").arg(sTabulka))
          .join(QLatin1Char('\n')),
      {{QStringLiteral("zlozka"), r.nZlozka}, {QStringLiteral("rok"), nRok}});
  const QString sRiadky =
      (pDoklad->PopisPolozky.Citanie(sTabulkaPolozky + QStringLiteral(".cislo_subjektu = :cs"))
       << QStringLiteral(" ORDER BY %1.riadok, %1.cislo_objektu").arg(sTabulkaPolozky))
          .join(QLatin1Char('\n'));
  static const char* const aHlavicka[] = {"refer", "nazov", "popis", "typ", "riadok", "suctovy", "zvyrazneny", "aktivum"};
  static const char* const aRiadok[] = {"ucet", "korekcia", "podla_strany", "suc_riad", "znamienko"};
  const auto kopiruj = [](TSYS_DataSet& ds, const TSYS_Result& zdroj, int i, const auto& aPolia) {
    for (const char* s : aPolia) {
      const QString sPole = QString::fromLatin1(s);
      ds.FieldByName(sPole).SetValue(zdroj.Value(i, zdroj.Column(sPole)));
    }
  };
  const int n = hlavicky.RowCount();
  for (int i = 0; i < n; ++i) {
    TSYS_Teplomer::Pozicia(r.nZaklad, 7, i + 1, n);
    if (!pDoklad->FReset(r.nZlozka, sNovyRok))
      throw EKolmar(sChyba);
    kopiruj(pDoklad->Hlavicka, hlavicky, i, aHlavicka);
    if (!pDoklad->FUpdate(false, sNovyRok))
      throw EKolmar(sChyba);
    const TSYS_Result riadky =
        Work().Exec(sRiadky, {{QStringLiteral("cs"), hlavicky.Value(i, hlavicky.Column(QStringLiteral("cislo_subjektu")))}});
    for (int j = 0; j < riadky.RowCount(); ++j) {
      if (!pDoklad->FResetPolozka())
        throw EKolmar(sChyba);
      kopiruj(pDoklad->Polozka, riadky, j, aRiadok);
      if (!pDoklad->FUpdate(false, sNovyRok))
        throw EKolmar(sChyba);
    }
  }
}

bool KopirujRodiny(std::initializer_list<TRodina> aRodiny) {
  try {
    for (const TRodina& r : aRodiny)
      KopirujRodinu(r, SYS_Global->sRok.toInt());
    return true;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

} // namespace

bool TUCT_KonfPrenos::FKopirujKonfVysSuv() {
  return KopirujRodiny({{46, "VYS", 45, 70, "Chyba pri uložení záznamu do konfigurácie výsledovky !"},
                        {47, "SUV", 46, 77, "Chyba pri uložení záznamu do konfigurácie súvahy !"}});
}

bool TUCT_KonfPrenos::FKopirujKonfZavierky() {
  return KopirujRodiny({{61, nullptr, 59, 84, "Chyba pri uložení záznamu do konfigurácie závierky !"},
                        {62, nullptr, 59, 91, "Chyba pri uložení záznamu do konfigurácie závierky MÚJ !"}});
}

