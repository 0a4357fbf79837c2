# A manual page filled in at build time: ENTRADA with @PROJECT_VERSION@ and @SINOPSE@,
# the synopsis that ferramentas/gera_sinopse wrote into the file SINOPSE, into SAIDA.
#   cmake -DENTRADA=quat.6.in -DSINOPSE=quat.6.sinopse -DSAIDA=quat.6 -DPROJECT_VERSION=1.0.0 -P preenche_manual.cmake
file(READ ${SINOPSE} SINOPSE)
string(STRIP "${SINOPSE}" SINOPSE)
configure_file(${ENTRADA} ${SAIDA} @ONLY)
