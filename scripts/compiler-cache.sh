# Sourced by the build scripts: when ccache is installed, every build compiles through it. Depend mode takes
# the headers from the compiler's own dependency file, so a miss costs no extra preprocessor run and a cold
# cache builds about as fast as none. The presets read the launcher from DOLLRUN_COMPILER_LAUNCHER.
if ccache="$(command -v ccache)"; then
  export DOLLRUN_COMPILER_LAUNCHER="$(command -v env);CCACHE_DEPEND=1;$ccache"
fi
