#include "accounting/posting/UCT_JUDennikPrehlad.h"

#include "accounting/posting/UCT_JUDennikZaznam.h"

#include <QAction>

TUCT_JUDennikPrehlad::TUCT_JUDennikPrehlad() {
  setWindowTitle(QStringLiteral("Účtovný denník"));
  TSYS_ZaznamPopis popis = TUCT_JUDennikZaznam::PopisTriedy();
  popis.Zoznam(QStringLiteral("refer"), QStringLiteral("Dod."), 70)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Popis položky"), 200)
      .Zoznam(QStringLiteral("datum"), QStringLiteral("Dátum"), 80)
      .Zoznam(QStringLiteral("prv_doklad_refer"), QStringLiteral("Doklad"), 90)
      .Zoznam(QStringLiteral("prv_doklad_nazov"), QStringLiteral("Názov dokladu"), 150)
      .Zoznam(QStringLiteral("prv_riadok"), QStringLiteral("R."), 35)
      .Zoznam(QStringLiteral("parznak"), QStringLiteral("Párovací znak"), 90);
  const char* aSumy[][2] = {{"phot", "Hotovosť - príjmy"},   {"vhot", "Hotovosť - výdavky"},
                            {"pban", "Banka - príjmy"},      {"vban", "Banka - výdavky"},
                            {"pcel", "Celkom - príjmy"},     {"vcel", "Celkom - výdavky"},
                            {"neov", "Neovp. základ dane"},  {"ppri", "Priebežné - príjmy"},
                            {"vpri", "Priebežné - výdavky"}, {"uver", "Úver a pôžičky"}};
  for (const auto& s : aSumy)
    popis.Zoznam(QString::fromLatin1(s[0]), QString::fromUtf8(s[1]), 100).Suma();
  Vytvor(popis.Zoznam(QStringLiteral("utvar_refer"), QStringLiteral("Útvar"), 60)
             .Zoznam(QStringLiteral("okruh_refer"), QStringLiteral("Okruh"), 60)
             .Zoznam(QStringLiteral("druhpv_refer"), QStringLiteral("Druh PV"), 60)
             .Zoznam(QStringLiteral("druhpv_nazov"), QStringLiteral("Názov druhu PV"), 150));
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
}

QString TUCT_JUDennikPrehlad::FGetDataField() {
  return QStringLiteral("datum, prv_doklad_refer, prv_riadok, refer");
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_JUDennikPrehlad);
