// A test's texts in another language: the build's catalogue of that language active
// for the test's lifetime, Portuguese again at its end.
#ifndef TESTS_UNIT_EM_LINGUA_H
#define TESTS_UNIT_EM_LINGUA_H

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "lingua/traducao.h"

class EmLingua {
public:
    explicit EmLingua(const std::string& lingua)
    {
        const int pasta = open(QUAT_CATALOGOS, O_PATH | O_DIRECTORY | O_CLOEXEC);
        std::string motivo;
        ativa = pasta >= 0 && ativa_lingua(pasta, lingua, &motivo);
        EXPECT_TRUE(ativa) << "the build's catalogue of " << lingua << ": " << motivo;
        if (pasta >= 0)
            close(pasta);
    }
    ~EmLingua()
    {
        std::string motivo;
        ativa_lingua(-1, "pt", &motivo);
    }
    EmLingua(const EmLingua&) = delete;
    EmLingua& operator=(const EmLingua&) = delete;

    bool ativa = false;
};

#endif
