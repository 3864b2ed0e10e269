// Entry point of the rule tests: no widgets, a QCoreApplication.

#include "testbase.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    vesk::test::preparaEsecuzione(nullptr);
    return RUN_ALL_TESTS();
}
