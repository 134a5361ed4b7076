#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Creation of objects by the class names stored in the catalogue (ksz.triedy,
// ksz.funkcie, ksz.zostavy): one registry per base class, filled while the program
// starts by KOLMAR_REGISTER_CLASS in each class's source file. The libraries that
// hold registered classes are linked whole, so that no registration is dropped.
template <class TBase>
class TSYS_ClassRegistry {
public:
  using TFactory = std::function<std::unique_ptr<TBase>()>;

  static TSYS_ClassRegistry& Instance() {
    static TSYS_ClassRegistry registry;
    return registry;
  }
  bool Register(const QString& sName, TFactory fFactory) {
    aFactories.insert(sName, std::move(fFactory));
    return true;
  }
  bool Contains(const QString& sName) const { return aFactories.contains(sName); }
  // A new object of the named class; null for a name nobody registered.
  std::unique_ptr<TBase> Create(const QString& sName) const {
    const auto it = aFactories.constFind(sName);
    return it == aFactories.constEnd() ? nullptr : (*it)();
  }
  QStringList Names() const { return aFactories.keys(); }

private:
  QHash<QString, TFactory> aFactories;
};

// Registers TClass under its own name in the registry of TBase.
#define KOLMAR_REGISTER_CLASS(TBase, TClass)                                                                   \
  static const bool bRegistered_##TClass = TSYS_ClassRegistry<TBase>::Instance().Register(                     \
      QStringLiteral(#TClass), [] { return std::unique_ptr<TBase>(new TClass()); })
