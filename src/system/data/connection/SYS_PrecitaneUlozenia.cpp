#include "system/data/connection/SYS_PrecitaneUlozenia.h"

#include "system/data/session/SYS_ParametreSedenia.h"
#include "system/data/records/SYS_Zaznam.h"

#include <QHash>
#include <algorithm>
#include <exception>
#include <typeinfo>

namespace {

// A save of many lines asks a code list's row once per value: more reads ahead than
// these would cost the first trip more than they save.
constexpr qsizetype nNajviac = 64;

} // namespace

// Per session (another may work in another database), record class and number.
TSYS_PrecitaneUlozenia::TUlozenia& TSYS_PrecitaneUlozenia::Minule(const TSYS_Connection& c, const TSYS_Zaznam& z) {
  thread_local QHash<QByteArray, TUlozenia> m;
  return m[QByteArray::number(c.Session()) + ':' + typeid(z).name() + ':' + QByteArray::number(z.nCislo_triedy)];
}

TSYS_PrecitaneUlozenia::TSYS_PrecitaneUlozenia(TSYS_Connection& connection, const TSYS_Zaznam& z)
    : c(connection), minule(Minule(connection, z)), nVynimiek(std::uncaught_exceptions()) {
  pPred = c.SetTransactionLog(&log);
  if (minule.aVopred.isEmpty() && minule.nUlozeni < 2) {
    // Of the save before, what it read under its shared locks, which end with its
    // transaction (what a session reads once, unlocked, it keeps: the user, the
    // catalogue); not the fingerprint it checked, as this save asks its own.
    for (const TSYS_Connection::TRead& r : std::as_const(minule.aPosledne))
      if (bool bZamyka = false; TSYS_Connection::CanReadAhead(r.sStatement.toUtf8(), &bZamyka) && bZamyka &&
                                !TSYS_ParametreSedenia::JeOverenie(r))
        aKontroly.append(r);
    for (const TSYS_Connection::TRead& r : TSYS_ParametreSedenia::CitaniaKontrol())
      if (std::none_of(aKontroly.cbegin(), aKontroly.cend(), [&](const TSYS_Connection::TRead& p) { return p.Rovnake(r); }))
        aKontroly.append(r);
  }
}

TSYS_PrecitaneUlozenia::~TSYS_PrecitaneUlozenia() {
  c.SetTransactionLog(pPred);
  if (std::uncaught_exceptions() > nVynimiek)
    return;
  QList<TSYS_Connection::TRead> aTeraz = TSYS_Connection::Nezasiahnute(log);
  if (aTeraz.size() > nNajviac)
    aTeraz.resize(nNajviac);
  // What one kind of line asks and the next does not (a bank statement's payment
  // and its fee) would cost the next save its statements in vain.
  QList<TSYS_Connection::TRead> aPred = std::move(minule.aPosledne);
  minule.aVopred.clear();
  for (const TSYS_Connection::TRead& r : std::as_const(aTeraz)) {
    const auto it = std::find_if(aPred.begin(), aPred.end(), [&](const TSYS_Connection::TRead& p) { return p.Rovnake(r); });
    if (it == aPred.end())
      continue;
    aPred.erase(it);
    minule.aVopred.append(r);
  }
  minule.aPosledne = std::move(aTeraz);
  minule.nUlozeni = std::min(minule.nUlozeni + 1, 2);
}
