/*
 * Puts a data module of its own in the place of the global SYS_ConnectionForm and logs in twice,
 * once for the program through the module and once as the schema owner for seeding. The previous
 * module comes back when the session ends. Two static functions save a record in the session in
 * force, one through the record class while counting widgets, the other through the record form.
 */
#include "support/ClientSession.h"

#include "support/CreatedWidgets.h"
#include "support/SampleModule.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <memory>

TClientSession::TClientSession() : pOldModule(SYS_ConnectionForm) {
  SYS_ConnectionForm = &module;
  db.Connect(module.SQLConnect);
  db.Connect(owner, QStringLiteral("ksz"));
  SYS_Global->sRok = QStringLiteral("2026");
  SYS_Error->Reset();
}

// The working year follows nova.nPrvyRok here, where the default session fixes it at 2026.
TClientSession::TClientSession(const TSYS_NovaDatabaza& nova) : db(nova), pOldModule(SYS_ConnectionForm) {
  SYS_ConnectionForm = &module;
  db.Connect(module.SQLConnect);
  db.Connect(owner, QStringLiteral("ksz"));
  SYS_Global->sRok = QString::number(nova.nPrvyRok);
  SYS_Error->Reset();
}

// The body runs before the members are destroyed, so the global stops pointing at module while
// module still exists.
TClientSession::~TClientSession() { SYS_ConnectionForm = pOldModule; }

void TClientSession::AsOwner(const QString& sScript) { owner.ExecScript(sScript); }

QStringList TClientSession::MessageTexts() const {
  QStringList a;
  for (const auto& m : prompter.aMessages)
    a.append(m.sText);
  return a;
}

QString TClientSession::Messages() const { return MessageTexts().join(QStringLiteral(" | ")); }

int TClientSession::UlozZaznam(int nTrieda, int nZlozka, const QList<std::pair<QString, QVariant>>& aPolia,
                               int& nWidgety) {
  // Must stand before the record is created, so that widgets built by its construction are counted
  // too.
  const TCreatedWidgets created;
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(nTrieda);
  int nCislo = 0;
  if (p->FReset(nZlozka)) {
    for (const auto& [s, v] : aPolia)
      p->Hlavicka.FieldByName(s).SetValue(v);
    if (p->FUpdate(true))
      nCislo = p->nCislo_subjektu;
  }
  // Set on every path, so a refused reset or save also reports its widgets, with 0 as the record
  // number.
  nWidgety = created.Count();
  return nCislo;
}

int TClientSession::UlozNovyZaznam(int nTrieda, int nZlozka, const QList<std::pair<QString, QVariant>>& aPolia) {
  std::unique_ptr<TSYS_SubjektForm> p;
  // A missing form, a refused reset and a refused save all end in 0; header fields are set only
  // after FReset has succeeded.
  if (!CreateTriedaForm(nTrieda, p) || !p->FReset(nZlozka))
    return 0;
  for (const auto& [s, v] : aPolia)
    p->Hlavicka.FieldByName(s).SetValue(v);
  return p->FUpdate(true) ? p->nCislo_subjektu : 0;
}

void TClientSession::OtvorenyRokSModulom() {
  AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
                         "INSERT INTO ksz.lokal_param (rok) VALUES (2026)"));
  SampleModule::Install(owner);
}

int TClientSession::Ucet(const QString& sRefer, int nOd, int nDo) { return TestUcet(owner, sRefer, nOd, nDo); }
