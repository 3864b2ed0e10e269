#pragma once
// num01 - "Numeratori": the last numbers of the working year's series.
// pnu01 - "Numeratori": the same for the register series of the
// accounting year.

#include "core/griglia_tabella.h"

namespace vesk {

class num01 : public GrigliaTabella {
    Q_OBJECT
    VESK_FINESTRA(num01)
public:
    explicit num01(QWidget *parent = nullptr);
    bool carica() override;

protected:
    num01(const QString &tabella, QWidget *parent);
    virtual int anno() const;
};

class pnu01 : public num01 {
    Q_OBJECT
    VESK_FINESTRA(pnu01)
public:
    explicit pnu01(QWidget *parent = nullptr);

protected:
    int anno() const override;
};

} // namespace vesk
