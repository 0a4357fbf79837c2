// Test fixture: a fresh folder of its own for each test, removed with all it holds.
#ifndef TESTES_PASTA_TEMPORARIA_H
#define TESTES_PASTA_TEMPORARIA_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class ComPasta : public ::testing::Test {
protected:
    std::string pasta;  // its path, without a trailing '/'

    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string modelo = std::string(tmp && tmp[0] ? tmp : "/tmp") + "/quat-teste-XXXXXX";
        ASSERT_NE(mkdtemp(&modelo[0]), nullptr);
        pasta = modelo;
    }
    void TearDown() override { std::filesystem::remove_all(pasta); }

    std::string em(const std::string& nome) const { return pasta + "/" + nome; }

    static void escreve(const std::string& caminho, const std::string& s)
    {
        std::ofstream f(caminho, std::ios::binary);
        f << s;
        ASSERT_TRUE(f.good()) << caminho;
    }
    static std::string le(const std::string& caminho)
    {
        std::ifstream f(caminho, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // The names in the folder, sorted, one a line: what a failed save must leave alone.
    std::string nomes() const
    {
        std::string r;
        std::vector<std::string> v;
        for (const auto& e : std::filesystem::directory_iterator(pasta))
            v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        for (const std::string& n : v)
            r += n + "\n";
        return r;
    }
};

#endif
