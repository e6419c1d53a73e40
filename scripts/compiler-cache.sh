# Sourced by the build scripts: when ccache is installed, every build compiles through it. Depend mode takes
# the headers from the compiler's own dependency file, so a miss costs no extra preprocessor run and a cold
# cache builds about as fast as none. The presets read the launcher from DOLLRUN_COMPILER_LAUNCHER.
# Paths are taken relative to the checkout, so that a fresh clone elsewhere finds what another clone compiled
# (the presets the test command builds leave the precompiled header out for that); the sloppiness lets the dev
# build's precompiled header be cached in its own checkout.
if ccache="$(command -v ccache)"; then
  export DOLLRUN_COMPILER_LAUNCHER="$(command -v env);CCACHE_DEPEND=1;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;CCACHE_BASEDIR=$root;CCACHE_NOHASHDIR=1;$ccache"
fi
