# Where an installed player lives, relative to the install prefix: the executable in games/
# (Debian's place for games), the soundtrack in the data folder. The player finds the data
# folder from its own folder (app/Soundtrack.h, given FRAGLUME_DATA_FROM_BINDIR), and the
# install rules (app/CMakeLists.txt) put the files there, so both come from these two settings.
set(FRAGLUME_INSTALL_BINDIR games)
set(FRAGLUME_INSTALL_DATADIR share/games/fraglume)
file(RELATIVE_PATH FRAGLUME_DATA_FROM_BINDIR /prefix/${FRAGLUME_INSTALL_BINDIR} /prefix/${FRAGLUME_INSTALL_DATADIR})
